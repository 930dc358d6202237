/*
 * Keeps a copy of its row, builds the effects once, counts the cooldown down and passes the
 * effects to the controller. Activate checks the condition but not the cooldown, so its caller
 * must do that.
 */
#include "abilities/ability.h"

#include "abilities/effects/effects_controller.h"
#include "abilities/effects/effects_factory.h"
#include "combat/units/unit.h"

void Ability::Init(const AbilityData& InData) {
  MyData = InData;
  RemainedCooldown = MyData.Cooldown;
  for (const std::string& key : MyData.Effects) {
    if (std::shared_ptr<Effect> effect = EffectsFactory::GetImplementation(key))
      CariedEffects.push_back(std::move(effect));
  }
}

void Ability::OnAdd(Unit& InUnit) { MyOwner = &InUnit; }

void Ability::Tick(float InStep) {
  // The overshoot is not carried over: 0.1 left and a step of 0.25 give -0.15, and the next
  // activation starts from the full cooldown.
  if (RemainedCooldown > 0) RemainedCooldown -= InStep;
}

bool Ability::Activate(EffectsController& InEffects) {
  if (!AreActivationConditionsMet()) return false;
  RemainedCooldown = MyData.Cooldown;
  for (const std::shared_ptr<Effect>& effect : CariedEffects) InEffects.AddEffect(effect);
  return true;
}

void Ability::OnRemove(EffectsController& InEffects) {
  for (const std::shared_ptr<Effect>& effect : CariedEffects) {
    if (effect->IsPersistent()) InEffects.RemoveEffect(effect);
  }
}
