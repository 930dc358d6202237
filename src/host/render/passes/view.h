#pragma once

#include <array>
#include <glm/glm.hpp>

#include "host/render/geometry.h"

namespace host {

/// What the camera sees in one picture.
struct View {
  View(const glm::mat4& InViewProjection, glm::mat3 InAxes, glm::ivec2 InSize);

  /// May answer true for something that is just out of sight.
  bool Sees(const Bounds& InBounds) const;

  glm::mat4 ViewProjection;
  glm::vec3 Right;
  glm::vec3 Up;
  glm::vec3 Forward;
  glm::vec2 Size;

 private:
  /// Facing inwards.
  std::array<glm::vec4, 6> Planes;
};

}  // namespace host
