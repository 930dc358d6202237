#pragma once

#include <optional>

#include "host/render/material.h"
#include "host/render/mesh.h"
#include "host/render/roster.h"

namespace host {

/// Shows a mesh at its object. A mesh or a material that code has made must outlive it.
class MeshRenderer : public Rostered<MeshRenderer> {
 public:
  const host::Mesh* Mesh = nullptr;
  /// None is lit and solid.
  const host::Material* Material = nullptr;
  /// Multiplies the colours of this one copy.
  Color Tint = Color::White();
  /// "_AddColor": added to this one copy after the lighting. Black adds nothing, and alpha plays no part.
  Color AddColor = Color::Black();
  /// Of the soft round shadow on the ground below the object, before its scale. It needs no mesh.
  float ShadowRadius = 0;

  void Describe(Fields& InFields) override;

  const host::Material& ShownMaterial() const { return Material ? *Material : host::Material::Default(); }
  /// How far along the ray it meets the mesh. It passes through a transparent one.
  std::optional<float> Intersect(const Ray& InRay) const;
};

}  // namespace host
