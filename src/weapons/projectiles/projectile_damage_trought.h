#pragma once

#include "host/render/outline.h"
#include "weapons/projectiles/projectile.h"

/// Crosses the field from a random side, passing its instigator at a set distance.
class ProjectileDamageTrought : public Projectile {
 public:
  /// How far from the instigator it passes.
  float SpawnPosOffsetRange = 0;
  /// How far before that point it starts.
  float PosOffset = 15;
  host::Ref<host::Outline> outline;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;

 private:
  void OnEnable() override { ToggleOutline(true); }
  void OnDisable() override { ToggleOutline(false); }
  void ToggleOutline(bool bEnable);
};
