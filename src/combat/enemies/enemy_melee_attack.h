#pragma once

#include "host/scene/behaviour.h"

class Trigger2DAttributeModifierOverTime;
class Unit;
struct AttributeModifier;

/// The area in which an enemy bites. It opens when the enemy touches the player, and closes when the player gets away.
class EnemyMeleeAttack : public host::Behaviour {
 public:
  host::Ref<Trigger2DAttributeModifierOverTime> AMOverTimeComponent;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(Unit& InUnit, float InDamage, float InFirerate);
  void EndPlay();

 private:
  void OnTriggerExit(host::Collider& InOther) override;
  void MeleeDamageOnEventOnAttribMfApplied(const AttributeModifier& InModifier);

  host::Ref<Unit> MyUnit;
};
