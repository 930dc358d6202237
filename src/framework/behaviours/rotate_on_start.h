#pragma once

#include "host/core/math.h"
#include "host/scene/scene_object.h"

/// Turns its object once, when it starts.
class RotateOnStart : public host::Behaviour {
 public:
  /// Draws each angle from 0 up to that of `Angles`.
  bool bRandomBetween = false;
  /// Draws from as far below 0 too.
  bool bUseNegativesInRandom = false;
  host::Vec3 Angles{0};
  host::ESpace Space = host::ESpace::Local;

  void Describe(host::Fields& InFields) override;

 private:
  void OnStart() override;
};
