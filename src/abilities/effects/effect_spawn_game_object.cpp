/*
 * Takes objects from the pool to the position of the effect's first unit, singly or as a delayed
 * series, and starts the weapon on them. A persistent effect lists what it spawned in
 * RelatedObjects and destroys it on removal; a one-time effect lists nothing, so its objects
 * outlive it.
 */
#include "abilities/effects/effect_spawn_game_object.h"

#include <utility>

#include "combat/units/unit.h"
#include "framework/core/extension_methods.h"
#include "framework/pool/the_object_pool.h"
#include "shell/the_game_mode.h"
#include "weapons/combat_bp_base.h"

void Effect_SpawnGameObject::InitVals() {
  Effect::InitVals();
  SpawnMe = MyData.Text(0);
  SpawnAmount = host::RoundToInt(MyData.Number(0));
  SpawnDelayInSec = MyData.Number(1);
}

void Effect_SpawnGameObject::OnAdd(Unit& InUnit) {
  Effect::OnAdd(InUnit);
  // An amount of 3 with a delay of 2 gives three objects two seconds apart, as long as the unit
  // remains.
  if (SpawnDelayInSec > 0) {
    SpawnTask();
  } else {
    Spawn();
  }
}

void Effect_SpawnGameObject::OnRemove() {
  // This empties the unit list, so a series still under way finds no owner at its next check and
  // ends.
  Effect::OnRemove();
  for (host::SceneObject* kept : std::exchange(RelatedObjects, {})) ExtensionMethods::CustomDestroy(kept);
}

host::Task Effect_SpawnGameObject::SpawnTask() {
  // A one-time effect lets its unit go at once, and so never gets to a second object.
  for (int i = 0; i < SpawnAmount && FirstOwner(); ++i) {
    Spawn();
    co_await host::Delay(SpawnDelayInSec, TheGameMode::GetCancellationToken());
  }
}

void Effect_SpawnGameObject::Spawn() {
  if (SpawnMe.empty()) return host::LogError("Unable to spawn object -> SpawnMe is empty!");
  host::SceneObject* object = TheObjectPool::Get(SpawnMe, GetSpawnPos());
  if (!object) return;

  // Listed before it is started, so that it finds its own place among its siblings.
  const host::Ref<host::SceneObject> kept = object;
  // The pool may hand out an object that is already listed; it is kept once, so that removal
  // destroys it once.
  if (IsPersistent() && std::ranges::count(RelatedObjects, kept) == 0) RelatedObjects.push_back(kept);
  ObjectSpecificInitializationRoutine(*object);
}

host::Vec3 Effect_SpawnGameObject::GetSpawnPos() const {
  return FirstOwner() ? FirstOwner()->Position() : host::Vec3(0);
}

void Effect_SpawnGameObject::ObjectSpecificInitializationRoutine(host::SceneObject& InObject) {
  if (CombatBPBase* weapon = InObject.GetComponent<CombatBPBase>()) weapon->BeginPlay(FirstOwner());
}
