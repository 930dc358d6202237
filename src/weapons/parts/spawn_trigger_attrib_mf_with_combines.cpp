/*
 * Takes an explosion from the pool, scales it and starts it with the stored damage modifiers. The
 * weapon hands those over through BeginPlay, which has to come before SpawnPlease for them to
 * count.
 */
#include "weapons/parts/spawn_trigger_attrib_mf_with_combines.h"

#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "abilities/triggers/trigger_2d_attribute_modifier_over_time.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/fields.h"

void SpawnTriggerAttribMFWithCombines::Describe(host::Fields& InFields) {
  InFields.Required("PoolObjectUID", PoolObjectUID);
  InFields("SpawnObjectScale", SpawnObjectScale);
}

void SpawnTriggerAttribMFWithCombines::SpawnPlease(const host::Vec3& InPosition) const {
  host::SceneObject* explosion = TheObjectPool::Get(PoolObjectUID, InPosition);
  if (!explosion) return;
  explosion->SetLocalScale(SpawnObjectScale);
  // Only one modifier is started; if the explosion has both kinds, the one-time kind wins.
  if (auto* once = explosion->GetComponent<Trigger2DAttributeModifier>()) {
    once->BeginPlay(CombineWith);
  } else if (auto* overTime = explosion->GetComponent<Trigger2DAttributeModifierOverTime>()) {
    overTime->BeginPlay(CombineWith);
  }
}
