#pragma once

#include "host/render/material.h"
#include "host/render/mesh.h"
#include "host/scene/behaviour.h"

/// Hangs a gradient backdrop at the far end of its camera's view.
class CameraBGPlane : public host::Behaviour {
 public:
  const host::Material* BGPlaneMat = nullptr;
  bool bOrtho = false;
  /// Of the plane, when above 0.
  float Scale = 0;

  void Describe(host::Fields& InFields) override;

 private:
  void OnCreate() override;
  void BuildQuad(const host::Vec2& InHalfSize);

  host::Mesh PlaneMesh;
  host::Material PlaneMaterial;
};
