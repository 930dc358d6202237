#pragma once

#include "weapons/combat_bp_base.h"

class SpawnTriggerAttribMFWithCombines;

/// Sends a row of explosions the way the instigator faces, one longer with each level. Its pool lifetime must cover
/// the row.
class SpawnObjectsInARow : public CombatBPBase {
 public:
  int DefaultSpawnAmount = 1;
  int MaxSpawnAmount = 5;
  /// Units, and seconds, from one explosion to the next.
  float SpawnStep = 3;
  float SpawnDelay = 0.1f;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;

  int GetAmountForLevel(int InLevel) const;

 private:
  host::Task SpawnTask(host::Vec2 InDirection, int InAmount);

  host::Ref<SpawnTriggerAttribMFWithCombines> SpawnComp;
  host::Task Row;
};
