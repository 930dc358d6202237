#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "host/render/geometry.h"

namespace host {

/// One simple solid or flat figure, centred on the origin with its top towards negative z. See mesh.h for its fields.
struct Shape {
  enum class EKind { Group, Box, Wedge, Cylinder, Cone, Sphere, Dome, Prism, Ring, Disc, Quad };

  EKind Kind = EKind::Group;
  glm::vec3 Size{1};
  int Sides = 8;
  float Chamfer = 0;
  float Bevel = 0;
  glm::vec2 Taper{1};
  glm::vec2 Lean{0};
  float Hole = 0.7f;
  float Arc = 360;
  std::vector<glm::vec2> Points;
  bool bOpenBelow = false;
};

/// How a shape is coloured.
struct Paint {
  glm::vec4 Color{1};
  /// At the top of a solid, the middle of a disc, the inner edge of a ring, the +y end of a quad.
  glm::vec4 TipColor{1};
  float Glow = 0;
};

/// Flat-shaded triangles of the shape; none for a group.
Geometry Tessellate(const Shape& InShape, const Paint& InPaint);

}  // namespace host
