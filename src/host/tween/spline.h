#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace host {

/// A Catmull-Rom curve through points, travelled at an even speed.
class Spline {
 public:
  /// Call `Measure` after changing them.
  std::vector<glm::vec3> Points;

  /// Measures the curve's length with so many samples between two points.
  void Measure(int InResolution);
  /// The point at a share of the length, from 0 to 1. The curve needs at least one point.
  glm::vec3 At(float InShare) const;

 private:
  /// `InParameter` is i at point i.
  glm::vec3 AtParameter(float InParameter) const;

  int Resolution = 1;
  std::vector<float> DistanceToSample;
};

}  // namespace host
