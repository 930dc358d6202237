#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/core/containers.h"
#include "host/core/math.h"
#include "host/scene/asset.h"

namespace host {

enum class EShading {
  Lit,
  Unlit,
  /// Covers what is behind it by its alpha.
  Transparent,
  /// Adds its colour, times its alpha, to what is behind it. It washes out on a light ground.
  Additive,
  /// A backdrop: the four channels of a vertex's colour weigh the four `Corners`, and soft dots of `PatternColor`
  /// repeat over the UVs as often as x and y of the vector "_SecondTextureUV" say.
  Gradient
};

/// The fields of a `Material`.
struct Surface {
  EShading Shading = EShading::Lit;
  /// Multiplies the mesh's own colours.
  host::Color Color = host::Color::White();
  /// Lights a transparent surface, as for ice or glass.
  bool bShaded = false;
  bool bTwoSided = false;
  /// Higher is drawn later. Below 0 goes under the shadows, as a mark on the ground does; above 0 goes over all
  /// particles and world canvases, as whatever they must never hide does.
  int Order = 0;
  std::array<host::Color, 4> Corners{};
  host::Color PatternColor;
  Map<std::string, Vec4> Vectors;

  bool IsBlended() const { return Shading == EShading::Transparent || Shading == EShading::Additive; }
};

/// How a mesh is drawn: `{ "Shading": "Transparent", "Color": "#35E0FF80", "Order": -1 }`. Meshes that are alike share
/// a draw call whatever their materials' colours.
class Material : public Asset, public Surface {
 public:
  /// What is drawn with no material: lit, in the mesh's own colours.
  static const Material& Default();

  void Describe(Fields& InFields) override;

  /// Makes this a copy that code can change without touching the shared one.
  void CopyFrom(const Material& InOther) { Surface::operator=(InOther); }
  void SetVector(std::string_view InName, const Vec4& InValue) { Vectors[std::string(InName)] = InValue; }
  /// Zero when it was never set.
  Vec4 GetVector(std::string_view InName) const;
};

}  // namespace host
