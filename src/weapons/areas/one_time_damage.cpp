/*
 * Forms the damage once at the start and does not renew it.
 */
#include "weapons/areas/one_time_damage.h"

#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "combat/units/unit.h"
#include "host/core/fields.h"

void OneTimeDamage::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields.Required("AM", AM);
}

void OneTimeDamage::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  if (MyUnit) FormDamage(AM);
}

void MuzzleDamage::BeginPlay(Unit* InInstigator) {
  OneTimeDamage::BeginPlay(InInstigator);
  // Follows the base call, because the muzzle is looked up through the MyUnit set there.
  MoveToMuzzle();
}
