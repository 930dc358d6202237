#pragma once

#include <optional>
#include <vector>

#include "host/core/math.h"
#include "host/render/model/shape.h"

namespace host {

class Fields;
class Mesh;

/// One entry of a model file: a shape, other parts or both, placed and copied. mesh.h describes the format.
struct ModelPart {
  static constexpr int MostTriangles = 100'000;

  enum class EMirror { None, X, Y, XY };

  struct Repetition {
    int Count = 1;
    Vec3 Step{0};
    Vec3 Turn{0};

    void Describe(Fields& InFields);
  };

  struct Scattering {
    int Count = 1;
    Vec2 Area{1};
    Vec2 Scale{1};
    int Seed = 0;

    void Describe(Fields& InFields);
  };

  Shape Solid;
  std::optional<host::Color> Color;
  std::optional<host::Color> TipColor;
  std::optional<float> Glow;
  std::vector<ModelPart> Parts;
  const Mesh* Model = nullptr;
  Vec3 Scale{1};
  Vec3 Turn{0};
  Vec3 At{0};
  Repetition Repeat;
  int Radial = 1;
  EMirror Mirror = EMirror::None;
  std::optional<Scattering> Scatter;

  void Describe(Fields& InFields);
  /// None when it would have too many triangles.
  std::optional<Geometry> Bake(Paint InPaint = {}) const;

 private:
  void DescribeShape(Fields& InFields);
  /// The steps that place and copy the part, in their order. Each gives one copy for each of its matrices.
  std::vector<std::vector<Mat4>> Placements() const;
};

}  // namespace host
