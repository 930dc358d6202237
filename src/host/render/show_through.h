#pragma once

#include "host/core/fields.h"
#include "host/render/roster.h"

namespace host {

/// While enabled, the meshes on its object and below it show as a flat silhouette wherever something nearer stands
/// before them, so that what must be found at a glance is never lost in a crowd.
class ShowThrough : public Rostered<ShowThrough> {
 public:
  /// Its alpha is how fully the silhouette covers what stands before it.
  host::Color Color = host::Color::White();
  /// How far the silhouette swells past the mesh's edge, in canvas units.
  float Width = 0;

  void Describe(Fields& InFields) override {
    InFields("Color", Color);
    InFields("Width", Width);
  }
};

}  // namespace host
