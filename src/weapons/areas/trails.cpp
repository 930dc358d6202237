/*
 * Starts a trail patch by forming its damage, setting lifetime and scale from the level, and
 * moving it to the unit's trail point. The icy kind does all of this and then starts its slow.
 */
#include "weapons/areas/trails.h"

#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "abilities/triggers/trigger_2d_attribute_modifier_over_time.h"
#include "combat/units/unit.h"
#include "combat/visuals/unit_visual.h"
#include "framework/pool/pool_object.h"
#include "host/core/fields.h"

void FireTrail::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields.Required("m_poolObj", m_poolObj);
  InFields.Required("m_triggerAttributeMF", m_triggerAttributeMF);
  InFields("m_initialLifetime", m_initialLifetime);
  InFields("m_lifetimePerLevel", m_lifetimePerLevel);
  InFields("m_initialScale", m_initialScale);
  InFields("m_scalePerLevel", m_scalePerLevel);
}

void FireTrail::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  FormDamage(m_triggerAttributeMF);
  const int level = GetAbilityLevel();
  // Set at each start, since a reused object would keep its last values. With the defaults, level
  // 2 lasts 2 seconds at scale 1.5.
  m_poolObj->Lifetime = m_initialLifetime + m_lifetimePerLevel * level;
  Object().SetLocalScale(m_initialScale + m_scalePerLevel * level);
  // Without a unit or its visual the patch stays where it was spawned.
  if (MyUnit && MyUnit->Visual) Object().SetPosition(MyUnit->Visual->GetTrailsSpawnPoint()->Position());
}

void IceTrail::Describe(host::Fields& InFields) {
  FireTrail::Describe(InFields);
  InFields.Required("m_slowDownPart", m_slowDownPart);
}

void IceTrail::BeginPlay(Unit* InInstigator) {
  FireTrail::BeginPlay(InInstigator);
  // The slow takes no level, which therefore affects only how large the patch is and how long it
  // lasts.
  m_slowDownPart->BeginPlay();
}
