/*
 * Builds the triangles of one solid out of flat polygons. AddFace drops corners that repeat, finds
 * one normal for the face and appends its own vertices, so neighbouring faces share none and edges
 * stay sharp; Triangulate then cuts that last run of vertices into indices. Finish must come last,
 * since it compares the vertices of all faces and moves the result out.
 */
#include "host/render/model/face_builder.h"

#include <algorithm>
#include <numeric>

namespace host {
namespace {

bool IsSamePoint(glm::vec3 InA, glm::vec3 InB) { return glm::distance(InA, InB) < 1e-5f; }

}  // namespace

void FaceBuilder::AddFace(std::span<const Corner> InCorners) {
  std::vector<Corner> corners;
  for (size_t i = 0; i < InCorners.size(); ++i) {
    const Corner& next = InCorners[(i + 1) % InCorners.size()];
    // The last corner is compared with the first, so a quad with one collapsed edge becomes a
    // triangle.
    if (!IsSamePoint(InCorners[i].Position, next.Position)) corners.push_back(InCorners[i]);
  }
  glm::vec3 normal(0);
  // Summing the whole fan lets the backward triangles of a concave polygon cancel out. Fewer than
  // three corners leave zero, which the length test turns away before normalize could divide by
  // it.
  for (size_t i = 2; i < corners.size(); ++i) {
    normal += glm::cross(corners[i - 1].Position - corners[0].Position, corners[i].Position - corners[0].Position);
  }
  if (glm::length(normal) < 1e-8f) return;
  normal = glm::normalize(normal);

  const auto first = static_cast<uint32_t>(Result.Vertices.size());
  for (const Corner& corner : corners) {
    Result.Vertices.push_back({.Position = corner.Position,
                               .Normal = normal,
                               .Color = glm::mix(Colors.Color, Colors.TipColor, corner.Tip),
                               .Glow = Colors.Glow});
  }
  Triangulate(first, normal);
}

void FaceBuilder::AddQuad(Corner InA, Corner InB, Corner InC, Corner InD) {
  const Corner corners[] = {InA, InB, InC, InD};
  AddFace(corners);
}

// Cuts off ears: corners that turn the right way and whose triangle holds no other corner.
void FaceBuilder::Triangulate(uint32_t InFirst, glm::vec3 InNormal) {
  std::vector<uint32_t> left(Result.Vertices.size() - InFirst);
  std::iota(left.begin(), left.end(), InFirst);
  const auto turn = [&](uint32_t InA, uint32_t InB, uint32_t InC) {
    const glm::vec3 a = Result.Vertices[InA].Position;
    return glm::dot(glm::cross(Result.Vertices[InB].Position - a, Result.Vertices[InC].Position - a), InNormal);
  };

  size_t tip = 0;
  for (size_t misses = 0; left.size() >= 3 && misses < left.size();) {
    tip %= left.size();
    const uint32_t a = left[(tip + left.size() - 1) % left.size()];
    const uint32_t b = left[tip];
    const uint32_t c = left[(tip + 1) % left.size()];
    const auto isInside = [&](uint32_t InOther) {
      return InOther != a && InOther != b && InOther != c && turn(a, b, InOther) >= 0 && turn(b, c, InOther) >= 0 &&
             turn(c, a, InOther) >= 0;
    };
    // A corner on the triangle's edge counts as inside and blocks the ear.
    if (turn(a, b, c) > 0 && std::ranges::none_of(left, isInside)) {
      Result.Indices.insert(Result.Indices.end(), {a, b, c});
      left.erase(left.begin() + static_cast<ptrdiff_t>(tip));
      misses = 0;
    } else {
      ++misses;
    }
    // Steps past the corner that moved into the gap: quad 0 1 2 3 gives 3 0 1, then 1 2 3.
    ++tip;
  }
}

Geometry FaceBuilder::Finish() {
  // Coincident corners of different faces end up with the same sum, so moving them along it keeps
  // the faces joined.
  for (Vertex& vertex : Result.Vertices) {
    for (const Vertex& other : Result.Vertices) {
      if (IsSamePoint(vertex.Position, other.Position)) vertex.Swell += other.Normal;
    }
  }
  return std::move(Result);
}

}  // namespace host
