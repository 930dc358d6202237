#pragma once

#include "host/core/math.h"
#include "host/scene/scene_object.h"

/// Spins its object steadily, in scaled time.
class Rotate : public host::Behaviour {
 public:
  /// Degrees a second. With none at its start, the behaviour disables itself.
  host::Vec3 RotateSpeed{0};
  host::ESpace Space = host::ESpace::Local;

  void Describe(host::Fields& InFields) override;

 private:
  void OnStart() override;
  void OnUpdate(float InDeltaTime) override;
};
