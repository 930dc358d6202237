#pragma once

#include "weapons/combat_bp_base.h"

/// Fires one burst of other weapon objects from the instigator's muzzle. Its pool lifetime must cover the burst.
class SpawnObjectsFromMuzzles : public CombatBPBase {
 public:
  std::string SpawnObjectFromPool;
  int SpawnAmount = 1;
  /// Seconds before each object.
  float Delay = 0.15f;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;

 private:
  host::Task SpawnTask();
  void SpawnProjectile();

  host::Task Burst;
};
