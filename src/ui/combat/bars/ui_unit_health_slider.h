/*
 * Declares a bar that is wired to its attribute set through its fields and has no public start or
 * stop: its creation and destruction do that, and a handler takes the changes in between.
 */
#pragma once

#include "host/scene/behaviour.h"

namespace host {
class Slider;
class Text;
}  // namespace host

struct Attribute;
struct AttributeModifier;
class AttributeSet;

/// The health bar over a unit.
class UIUnitHealthSlider : public host::Behaviour {
 public:
  host::Ref<AttributeSet> MyAttribSet;
  host::Ref<host::Slider> MySlider;
  host::Ref<host::Text> CurrentHealthAmount;

  void Describe(host::Fields& InFields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override { ToggleSubToAttributes(false); }

  void ToggleSubToAttributes(bool bSubs);
  void MyAttribSetOnEventOnAttributeChange(const Attribute& InAttribute, const AttributeModifier& InModifier);
};
