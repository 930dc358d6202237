#pragma once

#include "abilities/attributes/attribute_modifier.h"
#include "host/scene/behaviour.h"

/// Applies a modifier once to each unit that enters its area: a bullet's hit, a blast, a slowing zone.
class Trigger2DAttributeModifier : public host::Behaviour {
 public:
  AttributeModifier ApplyMe;
  /// Takes the change back when the unit leaves.
  bool bRemoveOnExit = false;

  /// What is applied. Nothing, until the first begin.
  AttributeModifier ApplyMeModified;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(AttributeModifiers InCombineWith = {});
  void BeginPlay(const AttributeModifier& InApplyMe, AttributeModifiers InCombineWith);

 private:
  void OnTriggerEnter(host::Collider& InOther) override;
  void OnTriggerExit(host::Collider& InOther) override;
};
