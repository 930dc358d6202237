#pragma once

#include "host/core/fields.h"
#include "host/render/roster.h"

namespace host {

/// While enabled, draws one line round the solid meshes on its object and below it, and lets those meshes stand over
/// world canvases.
class Outline : public Rostered<Outline> {
 public:
  host::Color Color = host::Color::White();
  /// In canvas units.
  float Width = 7;

  void Describe(Fields& InFields) override {
    InFields("Color", Color);
    InFields("Width", Width);
  }
};

}  // namespace host
