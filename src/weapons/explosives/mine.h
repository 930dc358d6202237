#pragma once

#include "weapons/explosives/spawn_object_on_trigger_enter.h"

/// Lies until something steps on it. Its explosion grows with the level.
class Mine : public SpawnObjectOnTriggerEnter {
 public:
  float ExplosionScaleLevelStep = 0.2f;
  float MaxExplosionMF = 2;

  /// The explosion's scale.
  float ExplosionRadiusMF = 1;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;

 private:
  void SpawnObjectRoutine(host::SceneObject* InGO) override;
};
