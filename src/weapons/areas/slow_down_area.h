#pragma once

#include "abilities/attributes/attribute_modifier.h"
#include "weapons/combat_bp_base.h"

class Trigger2DAttributeModifier;
class Trigger2DAttributeModifierOverTime;

/// A patch that stays where the instigator left it, and slows and hurts whatever wades through.
class SlowDownArea : public CombatBPBase {
 public:
  /// The slow at level 0. Each level takes `SlowStepPerLevel` off its value.
  AttributeModifier BaseModifier;
  float SlowStepPerLevel = 0.1f;
  /// The range of distances for `SetPosition`.
  host::Vec2 RadiusAround{0};
  float ScaleStepPerLevel = 0.25f;
  float MaxScale = 2.5f;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;

  void SetSlowDownAttribMF(int InLevel);
  void SetScale(int InLevel);
  /// Somewhere around the instigator.
  void SetPosition(int InLevel);

 private:
  void OnCreate() override;

  /// The slow, and the damage.
  host::Ref<Trigger2DAttributeModifier> MyAttribModifier;
  host::Ref<Trigger2DAttributeModifierOverTime> m_overTime;
};
