#pragma once

#include <string>

#include "abilities/attributes/attribute_modifier.h"
#include "abilities/effects/effect.h"

/// Changes an attribute, and changes it back when a persistent effect is removed.
class Effect_AttributeMF : public Effect {
 public:
  Effect_AttributeMF(EffectData InData, AttributeModifier::EModifierType InType)
      : Effect(std::move(InData)), MFType(InType) {}

  void OnAdd(Unit& InUnit) override;
  void OnRemove() override;
  void InitVals() override;
  std::string_view KindName() const override { return "Effect_AttributeMF"; }

 private:
  void RememberValue(Unit& InUnit);
  void Undo(Unit& InUnit);
  void Apply(Unit& InUnit, float InValue) const;

  Attribute::EType AffectedAttribute = Attribute::EType::NONE;
  float MFValue = 0;
  bool bClamp = false;
  AttributeModifier::EModifierType MFType;
  /// What a SET replaced.
  host::Map<host::Ref<Unit>, float> PrevValues;
};

/// Hurts or heals about once a second while it lasts.
class Effect_DOT : public Effect {
 public:
  using Effect::Effect;

  void Tick(float InStep) override;
  void InitVals() override;
  std::string_view KindName() const override { return "Effect_DOT"; }

  AttributeModifier GetDOTModifier() const;

 private:
  static constexpr float SecondsBetweenHits = 1;

  float MyDeltaHPPerSec = 0;
  float DOTDelay = SecondsBetweenHits;
};

/// Sets health to a multiple of its maximum, which grows with it. It is never undone.
class Effect_MaxHealthChange : public Effect {
 public:
  using Effect::Effect;

  void OnAdd(Unit& InUnit) override;
  void InitVals() override;
  std::string_view KindName() const override { return "Effect_MaxHealthChange"; }

 private:
  float MaxHPModifier = 1;
};

/// Fires a trigger of the unit's animator.
class Effect_SetAnimationTrigger : public Effect {
 public:
  using Effect::Effect;

  void OnAdd(Unit& InUnit) override;
  void InitVals() override;
  std::string_view KindName() const override { return "Effect_SetAnimationTrigger"; }

 private:
  std::string AnimToTrigger;
};
