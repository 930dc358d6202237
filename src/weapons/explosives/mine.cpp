/*
 * Fixes the explosion's scale from the level at BeginPlay, and applies it with the damage when the
 * base class spawns the explosion on contact.
 */
#include "weapons/explosives/mine.h"

#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "combat/units/unit.h"
#include "host/core/fields.h"

void Mine::Describe(host::Fields& InFields) {
  SpawnObjectOnTriggerEnter::Describe(InFields);
  InFields("ExplosionScaleLevelStep", ExplosionScaleLevelStep);
  InFields("MaxExplosionMF", MaxExplosionMF);
}

void Mine::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  // With the default fields, level 3 gives 1.6, and level 8 gives 2.6, cut to 2.
  ExplosionRadiusMF = glm::clamp(1 + ExplosionScaleLevelStep * GetAbilityLevel(), 1.f, MaxExplosionMF);
}

void Mine::SpawnObjectRoutine(host::SceneObject* InGO) {
  if (!InGO) return;
  InGO->SetLocalScale(ExplosionRadiusMF);
  FormDamage(InGO->GetComponent<Trigger2DAttributeModifier>());
}
