#pragma once

#include <array>

#include "weapons/combat_bp_base.h"

class SpawnTriggerAttribMFWithCombines;

/// Flies in an arc to where the nearest enemy stood at the throw, and explodes there.
class Grenade : public CombatBPBase {
 public:
  /// Where it starts when the instigator has no muzzle for it.
  host::Vec3 SpawnPosOffset{0};
  /// Along z, so negative for an arc that rises.
  float MiddlePointHeightOffset = 3;
  /// Seconds in the air.
  float Duration = 1;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;
  /// Explodes.
  void EndPlay();

  virtual host::Vec3 GetAimPos(const Unit* InInstigator);
  std::array<host::Vec3, 3> GetPath(const host::Vec3& InStartPos, const host::Vec3& InEndPos) const;

 private:
  void OnCreate() override;

  host::Ref<SpawnTriggerAttribMFWithCombines> SpawnOnDestroy;
};
