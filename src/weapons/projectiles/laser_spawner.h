#pragma once

#include "weapons/combat_bp_base.h"

/// Fires a fan of lasers that widens with the level, and is gone in the same call.
class LaserSpawner : public CombatBPBase {
 public:
  host::Ref<host::SceneObject> LaserSpawnPoint;
  /// Degrees between neighbours.
  float LaserAngleStep = 30;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;

  void SpawnLasersRoutine(int InAbilityLevel);
  host::Vec2 GetInitialDirection() const;
  static int GetLasersAmountByLevel(int InLevel);
  /// Degrees, counter-clockwise from the middle of the fan.
  float GetRotateDirectionForLaserByIndex(int InIndex) const;
};
