/*
 * Turns a shape's description into flat-shaded faces. Most solids are a footprint in the ground
 * plane and a list of slices, which AddSolid joins with walls and closes with caps; rings and
 * discs sweep a cross-section along a rim instead, and a quad is one face. The helpers may produce
 * collapsed edges and faces without area, because FaceBuilder drops them. Height 0 lies at
 * positive z and height 1 at negative z.
 */
#include "host/render/model/shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "host/render/model/face_builder.h"

namespace host {
namespace {

using Corner = FaceBuilder::Corner;
using EKind = Shape::EKind;
/// A polygon in the ground plane, anticlockwise.
using Footprint = std::vector<glm::vec2>;

/// A level cut through a solid: the footprint, scaled, at a height from 0 (bottom) to 1 (top).
struct Slice {
  float Height;
  // Applied about the z axis for x and y apart, so 0 in one of them draws the footprint into a
  // line and 0 in both into a point.
  glm::vec2 Scale{1};
};

Footprint Rectangle(glm::vec2 InHalf, float InChamfer) {
  const float x = InHalf.x;
  const float y = InHalf.y;
  // The cut stops at the shorter half side. Half sides of 1 and 0.5 with a chamfer of 0.7 are cut
  // by 0.5, and the two short sides shrink to points, leaving a hexagon.
  const float cut = std::min({InChamfer, x, y});
  if (cut <= 0) return {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
  return {{x, y - cut},  {x - cut, y},  {cut - x, y},  {-x, y - cut},
          {-x, cut - y}, {cut - x, -y}, {x - cut, -y}, {x, cut - y}};
}

/// Points on a round shape's rim: all the way round with a corner at +y, or an arc that is centred on +y.
Footprint Rim(const Shape& InShape, float InArc, int InCount) {
  const float start = InArc < 360 ? 90 - InArc / 2 : 90;
  Footprint points;
  for (int i = 0; i < InCount; ++i) {
    // Divides by Sides and not by InCount: Sides points go round without repeating the first,
    // while Sides + 1 points include the end of the arc. An Arc of 90 runs from 45 to 135 degrees.
    const float angle = glm::radians(start + InArc * static_cast<float>(i) / static_cast<float>(InShape.Sides));
    points.push_back(glm::vec2(std::cos(angle), std::sin(angle)) * glm::vec2(InShape.Size) * 0.5f);
  }
  return points;
}

Footprint Polygon(const Shape& InShape) {
  Footprint points;
  for (glm::vec2 point : InShape.Points) points.push_back(point * glm::vec2(InShape.Size));
  // Twice the signed area, negative for a clockwise outline. Such points are reversed, since
  // AddSolid's faces would otherwise look inwards.
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 next = points[(i + 1) % points.size()];
    area += points[i].x * next.y - next.x * points[i].y;
  }
  if (area < 0) std::ranges::reverse(points);
  return points;
}

// A solid without height gets one slice, which AddSolid turns into a single upward face. With a
// bevel, the wall follows the taper up to the shoulder and then draws in: Size 2, 2, 1 with Bevel
// 0.25 and no taper has its shoulder at 0.75 and a top scale of 0.75, which is 0.25 in from each
// side.
std::vector<Slice> Walls(const Shape& InShape, glm::vec2 InTaper) {
  if (InShape.Size.z <= 0) return {{0}};
  if (InShape.Bevel <= 0) return {{0}, {1, InTaper}};
  const float shoulder = std::max(0.f, 1 - InShape.Bevel / InShape.Size.z);
  const glm::vec2 inset = 2 * InShape.Bevel / glm::max(glm::vec2(InShape.Size), 1e-6f);
  return {{0}, {shoulder, glm::mix(glm::vec2(1), InTaper, shoulder)}, {1, glm::max(InTaper - inset, 0.f)}};
}

/// Latitudes up to the north pole, from the south pole or from the equator.
std::vector<Slice> Latitudes(int InBands, bool bWhole) {
  std::vector<Slice> slices;
  for (int i = 0; i <= InBands; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(InBands);
    // Equal steps of angle, not of height: four bands of a whole sphere lie at heights 0, 0.15,
    // 0.5, 0.85 and 1, with scales 0, 0.71, 1, 0.71 and 0.
    const float angle = (bWhole ? along * 2 - 1 : along) * glm::half_pi<float>();
    slices.push_back({bWhole ? (std::sin(angle) + 1) / 2 : std::sin(angle), glm::vec2(std::cos(angle))});
  }
  return slices;
}

// Expects an anticlockwise footprint and slices from bottom to top. Height also serves as the
// corner's Tip and as the share of the lean, so colour and lean both grow evenly upwards.
void AddSolid(FaceBuilder& InFaces, const Shape& InShape, const Footprint& InFootprint, std::span<const Slice> InSlices,
              glm::vec2 InLean) {
  std::vector<Corner> below;
  for (const Slice& slice : InSlices) {
    std::vector<Corner> ring;
    for (glm::vec2 point : InFootprint) {
      ring.push_back(
          {{point * slice.Scale + InLean * slice.Height, (0.5f - slice.Height) * InShape.Size.z}, slice.Height});
    }
    if (below.empty() && InSlices.size() > 1 && !InShape.bOpenBelow) InFaces.AddFace(ring);
    for (size_t i = 0; i < below.size(); ++i) {
      const size_t next = (i + 1) % below.size();
      InFaces.AddQuad(below[i], ring[i], ring[next], below[next]);
    }
    below = std::move(ring);
  }
  // Holds the last slice by now. The top looks the opposite way from the bottom, so its corners
  // run the other way round.
  std::ranges::reverse(below);
  InFaces.AddFace(below);
}

// Side 0 of the section is the top, 1 the inner wall, 2 the underside and 3 the outer wall. With
// no hole and no height, as for a disc, only the top has any area, as triangles that meet in the
// middle.
void AddRing(FaceBuilder& InFaces, const Shape& InShape, float InHole, float InHeight) {
  const Footprint rim = Rim(InShape, InShape.Arc, InShape.Sides + 1);
  // The ring's cross-section: outer and inner edge of the top, then inner and outer edge of the bottom.
  const auto section = [&](glm::vec2 InPoint) {
    const float z = InHeight / 2;
    return std::array<Corner, 4>{
        {{{InPoint, -z}, 0}, {{InPoint * InHole, -z}, 1}, {{InPoint * InHole, z}, 1}, {{InPoint, z}, 0}}};
  };
  for (size_t i = 0; i + 1 < rim.size(); ++i) {
    const auto from = section(rim[i]);
    const auto to = section(rim[i + 1]);
    for (size_t side = 0; side < 4; ++side) {
      const bool bUnderside = side == 2;
      if (bUnderside && (InHeight <= 0 || InShape.bOpenBelow)) continue;
      InFaces.AddQuad(from[side], from[(side + 1) % 4], to[(side + 1) % 4], to[side]);
    }
  }
  // An open arc shows its cross-section at both ends. The two ends look opposite ways, so one is
  // reversed.
  if (InShape.Arc < 360) {
    auto start = section(rim.front());
    std::ranges::reverse(start);
    InFaces.AddFace(start);
    InFaces.AddFace(section(rim.back()));
  }
}

}  // namespace

Geometry Tessellate(const Shape& InShape, const Paint& InPaint) {
  FaceBuilder faces(InPaint);
  const glm::vec2 half = glm::vec2(InShape.Size) * 0.5f;
  const auto circle = [&] { return Rim(InShape, 360, InShape.Sides); };
  switch (InShape.Kind) {
    case EKind::Group:
      break;
    case EKind::Box:
      AddSolid(faces, InShape, Rectangle(half, InShape.Chamfer), Walls(InShape, InShape.Taper), InShape.Lean);
      break;
    case EKind::Wedge:
      // The top closes to a line along x, and the extra lean moves that line over the -y edge:
      // with a Size.y of 2 and no lean it lies at y = -1, so the -y side is upright and the +y
      // side slopes.
      AddSolid(faces, InShape, Rectangle(half, 0), Walls(InShape, {InShape.Taper.x, 0}),
               InShape.Lean - glm::vec2(0, half.y));
      break;
    case EKind::Cylinder:
      AddSolid(faces, InShape, circle(), Walls(InShape, InShape.Taper), InShape.Lean);
      break;
    case EKind::Cone:
      AddSolid(faces, InShape, circle(), Walls(InShape, {0, 0}), InShape.Lean);
      break;
    case EKind::Sphere:
      // Half as many bands as sides makes both steps the same angle, 45 degrees for 8 sides. A
      // dome covers half the height and takes a quarter.
      AddSolid(faces, InShape, circle(), Latitudes(std::max(2, InShape.Sides / 2), true), InShape.Lean);
      break;
    case EKind::Dome:
      AddSolid(faces, InShape, circle(), Latitudes(std::max(2, InShape.Sides / 4), false), InShape.Lean);
      break;
    case EKind::Prism:
      AddSolid(faces, InShape, Polygon(InShape), Walls(InShape, InShape.Taper), InShape.Lean);
      break;
    case EKind::Ring:
      AddRing(faces, InShape, InShape.Hole, InShape.Size.z);
      break;
    case EKind::Disc:
      AddRing(faces, InShape, 0, 0);
      break;
    case EKind::Quad:
      const glm::vec2 tip = InShape.Lean + glm::vec2(0, half.y);
      const glm::vec2 across(half.x * InShape.Taper.x, 0);
      faces.AddQuad({{-half, 0}, 0}, {{tip - across, 0}, 1}, {{tip + across, 0}, 1}, {{half.x, -half.y, 0}, 0});
      break;
  }
  return faces.Finish();
}

}  // namespace host
