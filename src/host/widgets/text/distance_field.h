#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace host {

/// One byte a pixel, the top row first.
struct GreyBitmap {
  glm::ivec2 Size{0};
  std::vector<uint8_t> Pixels;
};

/// Turns the coverage of a shape into the distance to its edge, at half the resolution: 128 on the edge, falling to 0
/// at InReach source pixels outside it and rising as fast inside. The source's sides must be even.
GreyBitmap MakeDistanceField(const GreyBitmap& InCoverage, float InReach);

}  // namespace host
