#pragma once

#include <glm/glm.hpp>

namespace host {

/// An upright rectangle, from its bottom left corner to its top right.
struct Box {
  glm::vec2 Min{0};
  glm::vec2 Max{0};

  static Box Around(glm::vec2 InCenter, glm::vec2 InSize) { return {InCenter - InSize / 2.f, InCenter + InSize / 2.f}; }

  glm::vec2 Size() const { return Max - Min; }
  glm::vec2 Center() const { return At({0.5f, 0.5f}); }
  /// The point at a fraction of the width and of the height.
  glm::vec2 At(glm::vec2 InFraction) const { return Min + Size() * InFraction; }

  bool IsEmpty() const { return !(Min.x < Max.x && Min.y < Max.y); }
  bool Contains(glm::vec2 InPoint) const {
    return InPoint.x >= Min.x && InPoint.x <= Max.x && InPoint.y >= Min.y && InPoint.y <= Max.y;
  }
  bool Contains(const Box& InOther) const { return Contains(InOther.Min) && Contains(InOther.Max); }
  Box Intersection(const Box& InOther) const { return {glm::max(Min, InOther.Min), glm::min(Max, InOther.Max)}; }

  bool operator==(const Box&) const = default;
};

}  // namespace host
