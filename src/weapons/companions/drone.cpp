/*
 * Flies a companion beside its unit and shoots at the nearest enemy. OnUpdate moves and turns it,
 * while DroneTickTask fires, waits and picks the next target; the two share NearestEnemy.
 * BeginPlay prepares the tracker, rate, offset and token before it starts the loop, and OnDisable
 * cancels the token and ends the tracker.
 */
#include "weapons/companions/drone.h"

#include <array>

#include "abilities/triggers/trigger_2d_units_tracker.h"
#include "combat/units/unit.h"
#include "framework/core/extension_methods.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/fields.h"
#include "weapons/projectiles/projectile.h"

void Drone::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields("FollowSpeed", FollowSpeed);
  InFields("RotationSpeed", RotationSpeed);
  InFields.Required("BulletObjectToSpawn", BulletObjectToSpawn);
  InFields.Required("MuzzlePoint", MuzzlePoint);
  InFields.Required("MuzzleVFX", MuzzleVFX);
}

void Drone::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  UnitsTracker = RequirePart<Trigger2DUnitsTracker>();
  if (UnitsTracker) UnitsTracker->BeginPlay();
  // Shots per second: level 0 gives 1, level 3 gives 4, and level 9 or more gives 10. The lower
  // limit also turns the 0 of level -1 into 1, so the loop's delay never divides by zero.
  Firerate = std::clamp(GetAbilityLevel() + 1.f, 1.f, 10.f);
  FollowOffset = GetFollowOffsetByIndex(GetObjectIndex<Drone>());
  // Must come before the loop, which waits on this token.
  ToggleCancelationToken(true);
  DroneTickTask();
}

host::Vec3 Drone::GetFollowOffsetByIndex(int InIndex) {
  static constexpr std::array<host::Vec2, 4> places{{{-3, 0}, {3, 0}, {0, 3}, {0, -3}}};
  return host::OnGround(ExtensionMethods::GetSafe(places, InIndex));
}

void Drone::OnUpdate(float InDeltaTime) {
  if (!MyUnit) return;
  // Covers a share of the remaining gap, so the drone slows as it arrives. A speed of 2 over 0.1
  // seconds closes a fifth of it.
  Object().SetPosition(host::Lerp(Object().Position(), MyUnit->Position() + FollowOffset, InDeltaTime * FollowSpeed));
  if (!NearestEnemy) return;
  Object().SetUp(host::Lerp(Object().Up(), host::OnGround(DirectionTo(*NearestEnemy)), InDeltaTime * RotationSpeed));
}

void Drone::OnDisable() {
  ToggleCancelationToken(false);
  if (UnitsTracker) UnitsTracker->EndPlay();
}

void Drone::ToggleCancelationToken(bool bOn) {
  // Cancelled when turning on too, so a loop left from an earlier start does not keep a live
  // token.
  CTokenSource.Cancel();
  if (bOn) CTokenSource.Renew();
}

host::Task Drone::DroneTickTask() {
  while (IsActiveAndEnabled()) {
    Fire();
    co_await host::Delay(1 / Firerate, CTokenSource.Token());
    // Chosen after the wait, so that the shot at the top of the loop aims at a fresh target.
    NearestEnemy = UnitsTracker ? UnitsTracker->GetNearestUnit(Object().Position()) : nullptr;
  }
}

void Drone::Fire() {
  if (!NearestEnemy) return;
  host::SceneObject* object = TheObjectPool::Get(BulletObjectToSpawn, MuzzlePoint->Position());
  Projectile* bullet = object ? object->GetComponent<Projectile>() : nullptr;
  // Without a Projectile the object cannot be launched, so it is given up.
  if (!bullet) return ExtensionMethods::CustomDestroy(object);
  bullet->BeginPlay(MyUnit, DirectionTo(*NearestEnemy), false);
  MuzzleVFX->SetActive(true);
}

host::Vec2 Drone::DirectionTo(const Unit& InEnemy) const {
  // Measured from the muzzle, for the turn and the shot alike. Height is dropped after
  // normalising, so an offset of (3, 0, 4) gives (0.6, 0), shorter than 1.
  return host::Vec2(host::Normalized(InEnemy.Position() - MuzzlePoint->Position()));
}
