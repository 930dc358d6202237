#pragma once

#include "host/core/curve.h"
#include "weapons/combat_bp_base.h"

namespace host {
class CircleCollider;
}

class Trigger2DAttributeModifier;

/// Circles the instigator and burns what passes under its beam. Each level shortens the beam's rest by a quarter.
class UFO : public CombatBPBase {
 public:
  /// The distance from the instigator, over seconds.
  host::Curve RadiusCurve;
  float RotateSpeedDegrees = 1;
  /// The seconds that the beam is on (x), and off at level 0 (y).
  host::Vec2 FireAndCooldown{0};
  /// Shown while the beam is on.
  host::Ref<host::SceneObject> RayAndTrail;

  float ElapsedTime = 0;
  float Cooldown = 0;
  /// Degrees, counter-clockwise from straight up the screen.
  float CurrentAngle = 0;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;

 private:
  void OnUpdate(float InDeltaTime) override;
  void OnDisable() override { ToggleCancelationToken(false); }

  /// Moves on along the orbit.
  host::Vec3 CalculatePos(float InDeltaTime);
  void ToggleCancelationToken(bool bOn);
  host::Task UFOTickTask();
  void ToggleBeam(bool bOn);

  host::Ref<Trigger2DAttributeModifier> MyAttribModifier;
  host::Ref<host::CircleCollider> MyCollider;
  host::CancelSource CTokenSrc;
};
