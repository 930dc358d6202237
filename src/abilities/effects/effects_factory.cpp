/*
 * Turns an effect row into an effect that is ready to use: the row's ImplementationUID picks the
 * class, and InitVals then reads the row. The lookup by key ends in the same overload, so a
 * missing configuration, a missing row and an unknown kind all come out as null.
 */
#include "abilities/effects/effects_factory.h"

#include "abilities/effects/effect_kinds.h"
#include "abilities/effects/effect_spawn_game_object.h"
#include "shell/config/configs.h"

namespace EffectsFactory {
namespace {

// The constructors take the row by value, so each effect works on its own copy.
std::shared_ptr<Effect> Build(const EffectData& InData) {
  using EModifierType = AttributeModifier::EModifierType;
  switch (InData.ImplementationUID) {
    // The three attribute kinds share one class and differ only in the modifier type.
    case EEffectImpl::ATTRIBUTE_ADD:
      return std::make_shared<Effect_AttributeMF>(InData, EModifierType::ADD);
    case EEffectImpl::ATTRIBUTE_MULTIPLY:
      return std::make_shared<Effect_AttributeMF>(InData, EModifierType::MULTIPLY);
    case EEffectImpl::ATTRIBUTE_SET:
      return std::make_shared<Effect_AttributeMF>(InData, EModifierType::SET);
    case EEffectImpl::SPAWN_OBJECT:
      return std::make_shared<Effect_SpawnGameObject>(InData);
    case EEffectImpl::MAXHP_MF:
      return std::make_shared<Effect_MaxHealthChange>(InData);
    case EEffectImpl::SET_ANIMATION_TRIGGER:
      return std::make_shared<Effect_SetAnimationTrigger>(InData);
    case EEffectImpl::DOT:
      return std::make_shared<Effect_DOT>(InData);
    case EEffectImpl::NONE:
      break;
  }
  host::LogError("Unable to get implementaion for Effect: {}", host::NameOf(InData.ImplementationUID));
  return nullptr;
}

}  // namespace

std::shared_ptr<Effect> GetImplementation(const EffectData* InData) {
  std::shared_ptr<Effect> effect = InData ? Build(*InData) : nullptr;
  if (effect) {
    // Called after construction because it is virtual: from the base constructor it would not
    // reach the derived class.
    effect->InitVals();
  } else {
    host::LogError("Unable to get Effect implementation! Bad input parameters!");
  }
  return effect;
}

std::shared_ptr<Effect> GetImplementation(std::string_view InEffectUID) {
  const Configs* configs = Configs::Find();
  return GetImplementation(configs ? configs->Abilities->GetEffectData(InEffectUID) : nullptr);
}

}  // namespace EffectsFactory
