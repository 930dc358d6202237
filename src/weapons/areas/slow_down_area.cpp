/*
 * Sets up a patch from the ability's level: first the slow, then the damage, then the size. MyUnit
 * has to be set before the level is read, as the level comes from its ability system.
 */
#include "weapons/areas/slow_down_area.h"

#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "abilities/triggers/trigger_2d_attribute_modifier_over_time.h"
#include "combat/units/unit.h"
#include "host/core/fields.h"

void SlowDownArea::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields("BaseModifier", BaseModifier);
  InFields("SlowStepPerLevel", SlowStepPerLevel);
  InFields("RadiusAround", RadiusAround);
  InFields("ScaleStepPerLevel", ScaleStepPerLevel);
  InFields("MaxScale", MaxScale);
}

void SlowDownArea::OnCreate() {
  MyAttribModifier = RequirePart<Trigger2DAttributeModifier>();
  m_overTime = RequirePart<Trigger2DAttributeModifierOverTime>();
}

void SlowDownArea::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  const int level = GetAbilityLevel();
  SetSlowDownAttribMF(level);
  FormDamage(m_overTime);
  SetScale(level);
}

void SlowDownArea::SetSlowDownAttribMF(int InLevel) {
  AttributeModifier slow = BaseModifier;
  slow.Value -= SlowStepPerLevel * InLevel;
  // Keeps the value above zero at high levels. From a base of 0.5 with the default step, level 3
  // gives 0.2, and level 6 would give -0.1 and becomes 0.1.
  if (slow.Value <= 0) slow.Value = 0.1f;
  if (MyAttribModifier) MyAttribModifier->BeginPlay(slow, {});
}

void SlowDownArea::SetScale(int InLevel) {
  // With the defaults, level 2 gives 1.5 and level 7 gives 2.75, cut to 2.5. Level -1 shrinks the
  // patch to 0.75.
  Object().SetLocalScale(glm::clamp(1 + ScaleStepPerLevel * InLevel, 0.f, MaxScale));
}

void SlowDownArea::SetPosition(int InLevel) {
  if (MyUnit) Object().SetPosition(RandomPointAround(MyUnit->Position(), RadiusAround));
}
