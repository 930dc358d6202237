/*
 * Spawns a burst of pooled weapon objects one after another, and starts each with this weapon's
 * unit as its instigator.
 */
#include "weapons/projectiles/spawn_objects_from_muzzles.h"

#include "combat/units/unit.h"
#include "combat/visuals/unit_visual.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/fields.h"
#include "shell/the_game_mode.h"

void SpawnObjectsFromMuzzles::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields("SpawnObjectFromPool", SpawnObjectFromPool);
  InFields("SpawnAmount", SpawnAmount);
  InFields("Delay", Delay);
}

void SpawnObjectsFromMuzzles::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  // A second call cuts off a burst that is still running, so two never overlap.
  Burst.Stop();
  Burst = SpawnTask();
}

host::Task SpawnObjectsFromMuzzles::SpawnTask() {
  if (SpawnObjectFromPool.empty()) co_return;
  for (int i = 0; i < SpawnAmount; ++i) {
    // The wait comes first: three objects at 0.15 appear after about 0.15, 0.3 and 0.45 seconds.
    co_await host::Delay(Delay, TheGameMode::GetCancellationToken());
    SpawnProjectile();
  }
}

void SpawnObjectsFromMuzzles::SpawnProjectile() {
  // Looked up for each object, so a burst follows a muzzle that moves.
  const host::SceneObject* muzzle = GetMuzzle();
  host::SceneObject* object = TheObjectPool::Get(SpawnObjectFromPool, (muzzle ? *muzzle : Object()).Position());
  CombatBPBase* weapon = object ? object->GetComponent<CombatBPBase>() : nullptr;
  if (!weapon) return;
  weapon->BeginPlay(MyUnit);
  if (MyUnit && MyUnit->Visual) MyUnit->Visual->PlayMuzzleFlash();
}
