/*
 * Fires a fan of pooled lasers around the direction of the nearest enemy, then removes itself, all
 * within BeginPlay. The level picks how many lasers there are, and a laser's index picks its turn
 * from the middle.
 */
#include "weapons/projectiles/laser_spawner.h"

#include <array>

#include "combat/units/unit.h"
#include "framework/audio/audio.h"
#include "framework/core/extension_methods.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/fields.h"
#include "weapons/projectiles/projectile.h"

namespace {

// Indexed by level. The largest count must not exceed the length of StepsByIndex, which has one
// entry for each of 12 lasers.
constexpr std::array LasersByLevel{1, 3, 5, 7, 9, 12};
// Ordered so that the odd counts come out even on both sides: 5 lasers take 0, -1, 1, -2 and 2.
// All 12 reach from -5 to 6.
constexpr std::array StepsByIndex{0, -1, 1, -2, 2, 3, -3, 4, -4, 5, -5, 6};

}  // namespace

void LaserSpawner::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields.Required("LaserSpawnPoint", LaserSpawnPoint);
  InFields("LaserAngleStep", LaserAngleStep);
}

void LaserSpawner::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  SpawnLasersRoutine(GetAbilityLevel());
}

void LaserSpawner::SpawnLasersRoutine(int InAbilityLevel) {
  const host::Vec2 middle = GetInitialDirection();
  for (int i = 0; i < GetLasersAmountByLevel(InAbilityLevel); ++i) {
    host::SceneObject* object = TheObjectPool::Get("BP_Laser", LaserSpawnPoint->Position());
    // A laser that the pool can't supply, or that has no Projectile, is left out, and the others
    // keep their angles.
    if (Projectile* laser = object ? object->GetComponent<Projectile>() : nullptr) {
      laser->BeginPlay(MyUnit, ExtensionMethods::Rotate(middle, GetRotateDirectionForLaserByIndex(i)), true);
    }
  }
  Audio::Play("Laser");
  ExtensionMethods::CustomDestroy(Object());
}

host::Vec2 LaserSpawner::GetInitialDirection() const {
  // Straight up when there is no instigator or no direction to an enemy.
  return MyUnit && !host::IsZero(MyUnit->NearestEnemyDirection) ? MyUnit->NearestEnemyDirection : host::Vec2(0, 1);
}

int LaserSpawner::GetLasersAmountByLevel(int InLevel) {
  // Level 2 gives 5 lasers; a level outside the table gives the last entry, 12.
  return InLevel >= 0 && InLevel < std::ssize(LasersByLevel) ? LasersByLevel[InLevel] : LasersByLevel.back();
}

float LaserSpawner::GetRotateDirectionForLaserByIndex(int InIndex) const {
  // A step of 10 degrees turns the laser with index 3 by -20.
  return LaserAngleStep * ExtensionMethods::GetSafe(StepsByIndex, InIndex);
}
