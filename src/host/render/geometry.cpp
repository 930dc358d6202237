/*
 * Measures, merges and intersects indexed triangles. Append transforms the vertices and rebases
 * the indices of another geometry, keeping normals and winding consistent, while Intersect tests
 * triangles one by one and keeps the nearest hit.
 */
#include "host/render/geometry.h"

#include <cmath>

namespace host {
namespace {

glm::vec3 UnitOrZero(glm::vec3 InVector) {
  // A zero vector stays zero, as an unset Swell is, where dividing would give NaN.
  const float length = glm::length(InVector);
  return length > 0 ? InVector / length : InVector;
}

std::optional<float> IntersectTriangle(const Ray& InRay, glm::vec3 InA, glm::vec3 InB, glm::vec3 InC) {
  const glm::vec3 ab = InB - InA;
  const glm::vec3 ac = InC - InA;
  const glm::vec3 across = glm::cross(InRay.Direction, ac);
  const float determinant = glm::dot(ab, across);
  // Zero means that the ray runs parallel to the triangle's plane or that the triangle has no
  // area. Either sign goes on, so both sides can be hit.
  if (determinant == 0) return std::nullopt;

  const glm::vec3 fromA = InRay.Origin - InA;
  const glm::vec3 along = glm::cross(fromA, ab);
  const float u = glm::dot(fromA, across) / determinant;
  const float v = glm::dot(InRay.Direction, along) / determinant;
  const float distance = glm::dot(ac, along) / determinant;
  // u and v are the weights of B and C, and A has the rest: 0.5 and 0.25 leave 0.25, a hit, while
  // 0.75 and 0.5 fall outside. A negative distance lies behind the origin.
  if (u >= 0 && v >= 0 && u + v <= 1 && distance >= 0) return distance;
  return std::nullopt;
}

}  // namespace

Bounds Bounds::Transformed(const glm::mat4& InMatrix) const {
  const glm::vec3 center = InMatrix * glm::vec4(Center(), 1);
  const glm::vec3 half = HalfSize();
  // Absolute values add up the furthest that each axis can reach. A box of half size 1 turned 45
  // degrees about z reaches 0.707 + 0.707 = 1.414 in x and y.
  const glm::vec3 reach =
      glm::abs(InMatrix[0]) * half.x + glm::abs(InMatrix[1]) * half.y + glm::abs(InMatrix[2]) * half.z;
  return {center - reach, center + reach};
}

Bounds Geometry::GetBounds() const {
  if (Vertices.empty()) return {};
  // Starting from a vertex keeps the origin out of the box unless the mesh reaches it.
  Bounds bounds{Vertices.front().Position, Vertices.front().Position};
  for (const Vertex& vertex : Vertices) {
    bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
  }
  return bounds;
}

void Geometry::Append(const Geometry& InOther, const glm::mat4& InMatrix) {
  const glm::mat3 linear(InMatrix);
  const bool bMirrored = glm::determinant(linear) < 0;
  // Cross products of the columns keep normals perpendicular under uneven scaling, and need no
  // inverse, so a matrix that flattens works too. Mirroring flips their sign, which the factor
  // turns back.
  const glm::mat3 forNormals =
      glm::mat3(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]), glm::cross(linear[0], linear[1])) *
      (bMirrored ? -1.f : 1.f);

  // Must be read before any vertex is added: after 4 existing vertices, index 2 becomes 6.
  const auto first = static_cast<uint32_t>(Vertices.size());
  // InOther must be another geometry, since this loop reads its vertices while adding to these.
  for (Vertex vertex : InOther.Vertices) {
    vertex.Position = InMatrix * glm::vec4(vertex.Position, 1);
    vertex.Normal = UnitOrZero(forNormals * vertex.Normal);
    vertex.Swell = UnitOrZero(forNormals * vertex.Swell);
    Vertices.push_back(vertex);
  }
  for (size_t i = 0; i + 2 < InOther.Indices.size(); i += 3) {
    Indices.push_back(first + InOther.Indices[i]);
    // Mirroring reverses the winding, so 0, 1, 2 is stored as 0, 2, 1 to stay clockwise from the
    // front.
    Indices.push_back(first + InOther.Indices[i + (bMirrored ? 2 : 1)]);
    Indices.push_back(first + InOther.Indices[i + (bMirrored ? 1 : 2)]);
  }
}

std::optional<float> Geometry::Intersect(const Ray& InRay) const {
  std::optional<float> nearest;
  for (size_t i = 0; i + 2 < Indices.size(); i += 3) {
    const std::optional<float> distance = IntersectTriangle(
        InRay, Vertices[Indices[i]].Position, Vertices[Indices[i + 1]].Position, Vertices[Indices[i + 2]].Position);
    if (distance && (!nearest || *distance < *nearest)) nearest = distance;
  }
  return nearest;
}

}  // namespace host
