/*
 * Computes a signed distance field from a coverage bitmap. SquaredDistances runs twice, once
 * towards the shape and once towards its surroundings, each time sweeping an Envelope down the
 * columns and then along the rows of one grid. MakeDistanceField subtracts the two roots, averages
 * blocks of two by two pixels and packs the result into bytes.
 */
#include "host/widgets/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {
namespace {

// Marks a cell that has no source yet. Sweep skips such cells, so the value must exceed any real
// squared distance.
constexpr float Far = 1e9f;

/// Finds squared distances along one line of a grid, as the lower envelope of a parabola for each cell.
class Envelope {
 public:
  explicit Envelope(int InLongestLine) : Heights(InLongestLine), Cells(InLongestLine), Starts(InLongestLine + 1) {}

  // Replaces each value with the least of height plus squared gap over all cells of the line: Far,
  // 0, Far, Far becomes 1, 0, 1, 4. The heights are copied out first, as the second loop
  // overwrites the line.
  void Sweep(float* InLine, int InLength, int InStride) {
    int last = -1;
    for (int cell = 0; cell < InLength; ++cell) {
      Heights[cell] = InLine[cell * InStride];
      if (Heights[cell] >= Far) continue;
      while (last >= 0 && Crossing(Cells[last], cell) <= Starts[last]) --last;
      // The cell's parabola is the lowest from here on. The first starts at minus infinity, so it
      // is never popped for a crossing before its start.
      Starts[last + 1] = last >= 0 ? Crossing(Cells[last], cell) : -std::numeric_limits<float>::infinity();
      Cells[++last] = cell;
    }
    // A line without any source stays Far, for the sweep in the other direction to fill.
    if (last < 0) return;

    for (int cell = 0, lowest = 0; cell < InLength; ++cell) {
      while (lowest < last && Starts[lowest + 1] < cell) ++lowest;
      const int gap = cell - Cells[lowest];
      InLine[cell * InStride] = Heights[Cells[lowest]] + gap * gap;
    }
  }

 private:
  float Crossing(int InLeft, int InRight) const {
    // Where two parabolas meet: for equal heights at cells 2 and 6, 32 / 8 = 4. InRight must be
    // greater than InLeft, or this divides by zero.
    return (Heights[InRight] - Heights[InLeft] + InRight * InRight - InLeft * InLeft) / (2 * (InRight - InLeft));
  }

  std::vector<float> Heights;
  std::vector<int> Cells;
  std::vector<float> Starts;
};

/// Each pixel's squared distance to the shape, or to what surrounds it. Part coverage places the edge within a pixel.
std::vector<float> SquaredDistances(const GreyBitmap& InCoverage, bool bToShape) {
  std::vector<float> grid(InCoverage.Pixels.size());
  for (size_t i = 0; i < grid.size(); ++i) {
    const int coverage = bToShape ? InCoverage.Pixels[i] : 255 - InCoverage.Pixels[i];
    // A coverage of 51, a fifth, puts the edge 0.3 pixels from the centre. From one half upwards
    // the distance is 0.
    const float toEdge = std::max(0.f, 0.5f - coverage / 255.f);
    grid[i] = coverage == 0 ? Far : toEdge * toEdge;
  }

  const glm::ivec2 size = InCoverage.Size;
  Envelope envelope(std::max(size.x, size.y));
  // Squared distances add up by axis, so the rows can build on what the columns left.
  for (int x = 0; x < size.x; ++x) envelope.Sweep(&grid[x], size.y, size.x);
  for (int y = 0; y < size.y; ++y) envelope.Sweep(&grid[y * size.x], size.x, 1);
  return grid;
}

}  // namespace

GreyBitmap MakeDistanceField(const GreyBitmap& InCoverage, float InReach) {
  const std::vector<float> toShape = SquaredDistances(InCoverage, true);
  const std::vector<float> toSurround = SquaredDistances(InCoverage, false);
  const auto depthAt = [&](int InX, int InY) {
    const int index = InY * InCoverage.Size.x + InX;
    return std::sqrt(toSurround[index]) - std::sqrt(toShape[index]);
  };

  GreyBitmap field{.Size = InCoverage.Size / 2};
  field.Pixels.reserve(field.Size.x * field.Size.y);
  for (int y = 0; y < InCoverage.Size.y; y += 2) {
    for (int x = 0; x < InCoverage.Size.x; x += 2) {
      const float depth = (depthAt(x, y) + depthAt(x + 1, y) + depthAt(x, y + 1) + depthAt(x + 1, y + 1)) / 4;
      // With a reach of 24, a depth of -12 gives 64. The clamp also takes in the huge depths that
      // Far leaves when a bitmap has no ink.
      field.Pixels.push_back(static_cast<uint8_t>(std::clamp(128 + 127.5f * depth / InReach, 0.f, 255.f)));
    }
  }
  return field;
}

}  // namespace host
