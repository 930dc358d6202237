/*
 * Reads a material's fields by name, looks up its named vectors and holds the shared default.
 */
#include "host/render/material.h"

#include "host/core/fields.h"

namespace host {

const Material& Material::Default() {
  // Built at the first call and shared by all callers, hence const.
  static const Material plain;
  return plain;
}

void Material::Describe(Fields& InFields) {
  InFields("Shading", Shading);
  InFields("Color", Color);
  InFields("bShaded", bShaded);
  InFields("bTwoSided", bTwoSided);
  InFields("Order", Order);
  InFields("Corners", Corners);
  InFields("PatternColor", PatternColor);
  InFields("Vectors", Vectors);
}

Vec4 Material::GetVector(std::string_view InName) const {
  // Looking up an unknown name adds no entry.
  const Vec4* value = FindIn(Vectors, InName);
  return value ? *value : Vec4(0);
}

}  // namespace host
