/*
 * Turns a list of points into a smooth curve that is travelled at an even speed. `Measure` adds up
 * short chords into a table of running distances, `At` finds a share of the total in that table,
 * and `AtParameter` evaluates the cubic there. The table fits only the points and resolution it
 * was measured with.
 */
#include "host/tween/spline.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace host {

void Spline::Measure(int InResolution) {
  Resolution = std::max(InResolution, 1);
  DistanceToSample.assign(1, 0.f);

  // A single point gives no samples, so the table stays at one zero and `At` answers with that
  // point.
  const int samples = (static_cast<int>(Points.size()) - 1) * Resolution;
  for (int i = 1; i <= samples; ++i) {
    const glm::vec3 from = AtParameter(static_cast<float>(i - 1) / Resolution);
    const glm::vec3 to = AtParameter(static_cast<float>(i) / Resolution);
    DistanceToSample.push_back(DistanceToSample.back() + glm::distance(from, to));
  }
}

glm::vec3 Spline::At(float InShare) const {
  if (InShare <= 0) return Points.front();

  const float distance = InShare * DistanceToSample.back();
  // The first entry strictly beyond the distance, so the division below never meets a zero length,
  // even where points coincide.
  const auto next = std::ranges::upper_bound(DistanceToSample, distance);
  if (next == DistanceToSample.end()) return Points.back();

  const auto previous = next - 1;
  // Halfway between entries 12 and 13 gives 12.5, which at a resolution of 10 is parameter 1.25: a
  // quarter of the way from point 1 to point 2.
  const float sample = (previous - DistanceToSample.begin()) + (distance - *previous) / (*next - *previous);
  return AtParameter(sample / Resolution);
}

glm::vec3 Spline::AtParameter(float InParameter) const {
  const int last = static_cast<int>(Points.size()) - 1;
  // At the last point the index stays on the last segment and t becomes 1, so `i + 1` remains in
  // range.
  const int i = std::min(static_cast<int>(InParameter), last - 1);
  const float t = InParameter - i;

  // Past either end the curve is taken to go straight on.
  const glm::vec3 p1 = Points[i];
  const glm::vec3 p2 = Points[i + 1];
  const glm::vec3 p0 = i > 0 ? Points[i - 1] : 2.f * p1 - p2;
  const glm::vec3 p3 = i + 1 < last ? Points[i + 2] : 2.f * p2 - p1;
  return p1 + 0.5f * t * (p2 - p0 + t * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3 + t * (3.f * (p1 - p2) + p3 - p0)));
}

}  // namespace host
