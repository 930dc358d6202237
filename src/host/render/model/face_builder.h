#pragma once

#include <span>

#include "host/render/geometry.h"
#include "host/render/model/shape.h"

namespace host {

/// Collects the flat faces of one solid as triangles.
class FaceBuilder {
 public:
  struct Corner {
    glm::vec3 Position;
    /// 0 takes the paint's colour, 1 its tip colour.
    float Tip;
  };

  explicit FaceBuilder(const Paint& InPaint) : Colors(InPaint) {}

  /// Adds a polygon, convex or not, that runs clockwise seen from outside. One of no area adds nothing.
  void AddFace(std::span<const Corner> InCorners);
  void AddQuad(Corner InA, Corner InB, Corner InC, Corner InD);
  Geometry Finish();

 private:
  void Triangulate(uint32_t InFirst, glm::vec3 InNormal);

  Paint Colors;
  Geometry Result;
};

}  // namespace host
