#pragma once

#include "combat/units/movement_2d.h"
#include "weapons/combat_bp_base.h"

class Trigger2DAttributeModifier;

/// Flies straight, nose along its up axis. The `Trigger2DAttributeModifier` beside it deals the damage.
class Projectile : public CombatBPBase {
 public:
  /// Units a second.
  float MoveSpeed = 1;
  /// The range, in degrees, of the turn away from the nearest enemy.
  host::Vec2 RandomDirectionOffset{0};
  /// False pierces.
  bool bDestroyOnTrigger = true;
  /// Carries the unit that is hit along the flight, unless the magnitude is 0.
  Movement2D::ImpulseData ApplyImpluse;

  host::Vec3 MyMoveDirection{0};

  void Describe(host::Fields& InFields) override;

  /// From the instigator's muzzle towards its nearest enemy.
  void BeginPlay(Unit* InInstigator) override;
  void BeginPlay(Unit* InInstigator, const host::Vec2& InMoveDirection, bool bSetToUnitMuzzle);
  void EndPlay();

 private:
  void OnCreate() override;
  void OnUpdate(float InDeltaTime) override;
  void OnTriggerEnter(host::Collider& InOther) override;

  host::Ref<Trigger2DAttributeModifier> MyAttribMFCaried;
};
