#pragma once

#include <string>

#include "host/scene/behaviour.h"

class Unit;

/// Fires an enemy's pooled projectiles, on a cooldown.
class EnemyRangeAttack : public host::Behaviour {
 public:
  bool bCooldownElapsed = false;
  float RemainedCooldown = 0;

  /// The first shot is ready at once.
  void BeginPlay(Unit& InUnit, float InFirerate, float InProjectileID);
  /// Starts the animation. The projectile leaves a moment later, even if the enemy dies meanwhile.
  void Fire();

 private:
  void OnUpdate(float InDeltaTime) override;

  host::Task RangeAttackTask(float InDelaySeconds);
  void FireProjectile();

  std::string ProjectileID;
  host::Ref<Unit> MyUnit;
  float Cooldown = 1;
};
