/*
 * Scales a push, its collider and its visual effect by one shared factor taken from the ability's
 * level, then forms the damage. The parts are found in OnCreate, which must run before BeginPlay.
 */
#include "weapons/areas/force_push.h"

#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "combat/units/unit.h"
#include "host/core/fields.h"
#include "host/physics/collider.h"
#include "weapons/parts/apply_impulse_on_trigger.h"

void ForcePush::Describe(host::Fields& InFields) {
  PositionFollower::Describe(InFields);
  InFields.Required("VFX", VFX);
  InFields("DefaultVFXScale", DefaultVFXScale);
  InFields("DefaultImpulseMagnitude", DefaultImpulseMagnitude);
  InFields("DefaultRadius", DefaultRadius);
  InFields("MaxLevelCoef", MaxLevelCoef);
}

void ForcePush::OnCreate() {
  ImpulseComp = RequirePart<ApplyImpulseOnTrigger>();
  MyCollider = RequirePart<host::CircleCollider>();
  AM = RequirePart<Trigger2DAttributeModifier>();
}

void ForcePush::BeginPlay(Unit* InInstigator) {
  PositionFollower::BeginPlay(InInstigator);
  if (!MyUnit) return;
  const int level = GetAbilityLevel();
  // A level of -1 means the ability is not owned. The substitute 7 gives a factor of 2.75, which
  // the default limit cuts to 2.5.
  InitForLevel(level < 0 ? LevelWithoutAbility : level);
  FormDamage(AM);
}

void ForcePush::InitForLevel(int InLevel) {
  const float factor = glm::clamp(1 + 0.25f * InLevel, 1.f, MaxLevelCoef);
  if (MyCollider) MyCollider->Radius = DefaultRadius * factor;
  // The impulse gets a further 1.5: with the defaults, level 2 gives 2 * 1.5 * 1.5 = 4.5.
  if (ImpulseComp) ImpulseComp->ApplyMe.Magnitude = DefaultImpulseMagnitude * factor * 1.5f;
  VFX->SetLocalScale(DefaultVFXScale * factor);
}
