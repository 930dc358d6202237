#pragma once

#include "weapons/combat_bp_base.h"

class Trigger2DUnitsTracker;

/// Hovers beside the instigator and shoots at the enemy nearest to itself, once more a second with each level.
class Drone : public CombatBPBase {
 public:
  /// The shares of the remaining way, and of the remaining turn, that it makes in a second.
  float FollowSpeed = 1;
  float RotationSpeed = 10;
  /// The pool tag of a `Projectile`.
  std::string BulletObjectToSpawn;
  host::Ref<host::SceneObject> MuzzlePoint;
  /// Switches itself off.
  host::Ref<host::SceneObject> MuzzleVFX;

  /// Shots a second.
  float Firerate = 1;
  host::Vec3 FollowOffset{0};

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;

  static host::Vec3 GetFollowOffsetByIndex(int InIndex);

 private:
  void OnUpdate(float InDeltaTime) override;
  void OnDisable() override;

  void ToggleCancelationToken(bool bOn);
  host::Task DroneTickTask();
  void Fire();
  host::Vec2 DirectionTo(const Unit& InEnemy) const;

  host::CancelSource CTokenSource;
  host::Ref<Trigger2DUnitsTracker> UnitsTracker;
  host::Ref<Unit> NearestEnemy;
};
