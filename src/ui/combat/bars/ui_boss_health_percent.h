/*
 * Declares a bar that follows one boss at a time: BeginPlay ties it to a unit and EndPlay lets go.
 */
#pragma once

#include "host/scene/behaviour.h"

namespace host {
class Slider;
class Text;
}  // namespace host

struct Attribute;
struct AttributeModifier;
class UIShowHideElement;
class Unit;

/// The boss's health, which takes the stage bar's place.
class UIBossHealthPercent : public host::Behaviour {
 public:
  host::Ref<host::Slider> Slider;
  host::Ref<host::Text> PercentLabel;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(Unit& InBossUnit);
  void EndPlay();

 private:
  UIShowHideElement* FindElement() const;
  void ToggleSubToBossHealth(bool bSubs);
  void BossOnEventOnAttributeChange(const Attribute& InAttribute, const AttributeModifier& InModifier);

  // Unset until the first BeginPlay, and kept after EndPlay; the subscription is made and removed
  // through it.
  host::Ref<Unit> MyBossUnit;
};
