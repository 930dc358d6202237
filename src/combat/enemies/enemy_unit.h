#pragma once

#include "combat/units/unit.h"

class EnemyMeleeAttack;
class EnemyRangeAttack;

/// A pooled enemy or boss. With a RANGE it shoots; without one it bites.
class EnemyUnit : public Unit {
 public:
  host::Ref<EnemyMeleeAttack> MeleeAttack;
  host::Ref<EnemyRangeAttack> RangeAttack;

  /// As it was when the unit was begun.
  float Range = 0;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(const UnitData& InData) override;
  void EndPlay() override;
  void RangedAttackRoutine();

 private:
  void OnCollisionEnter(host::Collider& InOther) override;
  void InitAttackComponent();
};
