/*
 * Reads a curve from any of its three written forms and finds its value at a time. Evaluation
 * first folds the time into the span of the keys, as `Wrap` asks, and then interpolates between
 * the two keys around it; this relies on the keys being in order of time, so a list that is not is
 * reported and emptied.
 */
#include "host/core/curve.h"

#include "host/core/fields.h"

namespace host {

void Curve::DescribeValue(Fields& InFields) {
  struct LongForm {
    Curve& Whole;
    void Describe(Fields& InInner) {
      InInner.Required("Keys", Whole.Keys);
      InInner("Wrap", Whole.Wrap);
    }
  } longForm{*this};

  if (InFields.IsNumber()) {
    // A single key gives its value at every time.
    Keys = {Vec2(0)};
    InFields.Value(Keys[0].y);
  } else if (InFields.IsList()) {
    InFields.Value(Keys);
  } else {
    InFields.Value(longForm);
  }
  if (!std::ranges::is_sorted(Keys, {}, [](const Vec2& InKey) { return InKey.x; })) {
    InFields.Fail("the keys are not in the order of their times");
    Keys.clear();
  }
}

float Curve::Evaluate(float InTime) const {
  if (Keys.empty()) return 0;
  const float start = Keys.front().x;
  const float length = Keys.back().x - start;
  // The floored remainder brings times before the first key into the span as well. A span of 0 is
  // left out, as nothing can be divided by it.
  if (length > 0 && Wrap == EWrap::Loop) InTime = start + glm::mod(InTime - start, length);
  // Folds over twice the length: with keys from 0 to 2, time 3 gives 2 - |3 - 2| = 1, on the way
  // back.
  if (length > 0 && Wrap == EWrap::PingPong)
    InTime = start + length - std::abs(glm::mod(InTime - start, 2 * length) - length);

  // The next key is strictly later than the time and the previous one is not, so the division
  // below is never by zero. Of keys that share a time, the last one counts from that time on,
  // which makes a step.
  const auto next = std::ranges::find_if(Keys, [&](const Vec2& InKey) { return InKey.x > InTime; });
  if (next == Keys.begin()) return next->y;
  if (next == Keys.end()) return Keys.back().y;
  const Vec2& previous = *std::prev(next);
  return Lerp(previous.y, next->y, (InTime - previous.x) / (next->x - previous.x));
}

}  // namespace host
