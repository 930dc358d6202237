#pragma once

#include "weapons/combat_bp_base.h"

namespace host {
class Animator;
}

class Trigger2DAttributeModifier;
class Trigger2DUnitsTracker;

/// Runs after the nearest enemy and bites it, and comes to heel when there is none. Each level makes it quicker.
class Pet : public CombatBPBase {
 public:
  /// Units a second.
  float m_baseMoveSpeed = 1;
  float m_moveSpeedPerLevelStep = 0.25f;
  /// Bites a second.
  float m_baseFireRate = 0.2f;
  float m_fireRatePerLevelStep = 0.2f;
  /// Gets "State" (1 while running), "MoveAnimMultiplier" and the trigger "Attack".
  host::Ref<host::Animator> m_animController;
  /// On a child that each bite switches on, and that switches itself off. Its circle is the pet's reach.
  host::Ref<Trigger2DAttributeModifier> m_DamageTrigger;
  host::Ref<Trigger2DUnitsTracker> m_unitTracker;

  float m_moveSpeed = 1;
  float m_currentFirerate = 1;
  host::Vec3 m_unitFollowOffset{0};

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;

  static host::Vec3 GetFollowOffsetByIndex(int a_index);

 private:
  void OnCreate() override;
  void OnUpdate(float InDeltaTime) override;
  void OnDisable() override { ToggleCancelationToken(false); }

  void AttackRoutine(float a_sqrDistanceToEnemy);
  /// False when it is there already.
  bool MoveRoutine(const host::Vec3& a_myPos, const host::Vec3& a_aimPos);
  void Fire();
  void ToggleCancelationToken(bool bOn);

  host::CancelSource CTokenSource;
  float m_attackDelayRemained = 1;
  float m_sqrDamageRadius = 3;
};
