/*
 * Derives six frustum planes from a matrix once, then tests boxes against them.
 */
#include "host/render/passes/view.h"

#include <algorithm>

namespace host {

View::View(const glm::mat4& InViewProjection, glm::mat3 InAxes, glm::ivec2 InSize)
    : ViewProjection(InViewProjection), Right(InAxes[0]), Up(InAxes[1]), Forward(InAxes[2]), Size(InSize) {
  // GLM stores columns, so the transpose makes rows[i] a true row.
  const glm::mat4 rows = glm::transpose(ViewProjection);
  Planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& InBounds) const {
  const glm::vec4 center(InBounds.Center(), 1);
  const glm::vec3 half = InBounds.HalfSize();
  return std::ranges::all_of(Planes, [&](const glm::vec4& InPlane) {
    // The second product is how far the box reaches along the plane's normal.
    return glm::dot(InPlane, center) + glm::dot(glm::abs(glm::vec3(InPlane)), half) >= 0;
  });
}

}  // namespace host
