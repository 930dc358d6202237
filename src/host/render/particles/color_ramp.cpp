/*
 * Reads a colour ramp from content and gives its colour at a time. Reading reports keys that are
 * out of order, and the lookup relies on that order.
 */
#include "host/render/particles/color_ramp.h"

#include "host/core/fields.h"

namespace host {
namespace {

/// Either half of a key.
struct TimeOrColor {
  std::optional<float> Time;
  Color Value;

  void DescribeValue(Fields& InFields) { InFields.IsNumber() ? InFields.Value(Time) : InFields.Value(Value); }
};

}  // namespace

void ColorRamp::Key::DescribeValue(Fields& InFields) {
  std::array<TimeOrColor, 2> halves;
  InFields.Value(halves);
  // A half without a Time held no number, so a swapped or doubled pair fails before the key is
  // changed.
  if (!halves[0].Time || halves[1].Time) return InFields.Fail("expected [time, colour]");
  *this = {*halves[0].Time, halves[1].Value};
}

void ColorRamp::DescribeValue(Fields& InFields) {
  InFields.Value(Keys);
  if (!std::ranges::is_sorted(Keys, {}, &Key::At)) InFields.Fail("the keys are not in the order of their times");
}

Color ColorRamp::Evaluate(float InTime) const {
  if (Keys.empty()) return Color::White();
  // The first key strictly later than the time. Of several keys at one time the last wins, and the
  // span divided by below is never zero.
  const auto next = std::ranges::find_if(Keys, [&](const Key& InKey) { return InKey.At > InTime; });
  if (next == Keys.begin()) return next->Value;
  if (next == Keys.end()) return Keys.back().Value;
  const Key& previous = *std::prev(next);
  return Lerp(previous.Value, next->Value, (InTime - previous.At) / (next->At - previous.At));
}

}  // namespace host
