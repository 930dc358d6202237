/*
 * Hurts what stays in an enemy's melee area by giving the trigger component a negative health
 * modifier to repeat, and plays the attack animation at each application. EnemyUnit switches the
 * object on at contact with the player; leaving the area or EndPlay switches it off.
 */
#include "combat/enemies/enemy_melee_attack.h"

#include "abilities/triggers/trigger_2d_attribute_modifier_over_time.h"
#include "combat/units/unit.h"
#include "combat/visuals/unit_visual.h"
#include "host/core/fields.h"
#include "shell/quax_statics.h"

void EnemyMeleeAttack::Describe(host::Fields& InFields) {
  InFields.Required("AMOverTimeComponent", AMOverTimeComponent);
}

void EnemyMeleeAttack::BeginPlay(Unit& InUnit, float InDamage, float InFirerate) {
  MyUnit = &InUnit;
  AMOverTimeComponent->BeginPlay(AttributeModifier::AddHealth(-InDamage), {});
  AMOverTimeComponent->SetCooldown(QUAXStatics::CooldownFromFirerate(InFirerate));
  AMOverTimeComponent->EventOnAttribMFApplied.Add(this, &EnemyMeleeAttack::MeleeDamageOnEventOnAttribMfApplied);
}

void EnemyMeleeAttack::EndPlay() {
  // Pairs with the Add in BeginPlay. Left in place, it would still be there when the pooled enemy
  // begins again.
  AMOverTimeComponent->EventOnAttribMFApplied.Remove(this, &EnemyMeleeAttack::MeleeDamageOnEventOnAttribMfApplied);
  Object().SetActive(false);  // A dead boss stays on the field for a while, and must not go on biting.
}

void EnemyMeleeAttack::OnTriggerExit(host::Collider& InOther) { Object().SetActive(false); }

void EnemyMeleeAttack::MeleeDamageOnEventOnAttribMfApplied(const AttributeModifier& InModifier) {
  if (MyUnit && MyUnit->Visual) MyUnit->Visual->SetAnimationTrigger("Attack");
}
