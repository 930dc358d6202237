/*
 * On contact, spawns the tagged object, lets a derived class adjust it, and removes itself.
 */
#include "weapons/explosives/spawn_object_on_trigger_enter.h"

#include "framework/core/extension_methods.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/fields.h"

void SpawnObjectOnTriggerEnter::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields("SpawnMe", SpawnMe);
  InFields("SpawnPos", SpawnPos);
}

void SpawnObjectOnTriggerEnter::OnTriggerEnter(host::Collider& InOther) {
  // With no tag or no spawn point nothing is spawned, but the object is still removed.
  if (!SpawnMe.empty() && SpawnPos) SpawnObjectRoutine(TheObjectPool::Get(SpawnMe, SpawnPos->Position()));
  ExtensionMethods::CustomDestroy(Object());
}
