#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <vector>

namespace host {

struct Vertex {
  glm::vec3 Position{0};
  glm::vec3 Normal{0, 0, -1};
  glm::vec4 Color{1};
  glm::vec2 UV{0};
  /// 0 is shaded by the light, 1 shows its colour as it is.
  float Glow = 0;
  /// The way out of its solid, shared by all the faces that meet here. An outline grows along it.
  glm::vec3 Swell{0};
};

/// A box along the axes.
struct Bounds {
  glm::vec3 Min{0};
  glm::vec3 Max{0};

  glm::vec3 Center() const { return (Min + Max) * 0.5f; }
  glm::vec3 HalfSize() const { return (Max - Min) * 0.5f; }
  /// The smallest such box around this one when it is moved.
  Bounds Transformed(const glm::mat4& InMatrix) const;
};

struct Ray {
  glm::vec3 Origin{0};
  glm::vec3 Direction{0, 0, 1};

  glm::vec3 At(float InDistance) const { return Origin + Direction * InDistance; }
};

/// Indexed triangles. Seen from the front, a triangle runs clockwise.
struct Geometry {
  std::vector<Vertex> Vertices;
  std::vector<uint32_t> Indices;

  int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
  Bounds GetBounds() const;
  /// Adds a moved copy of other triangles. A mirroring matrix leaves their fronts outside.
  void Append(const Geometry& InOther, const glm::mat4& InMatrix);
  /// Where the ray first meets a triangle from either side, in lengths of its direction.
  std::optional<float> Intersect(const Ray& InRay) const;
};

}  // namespace host
