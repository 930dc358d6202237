#pragma once

#include <vector>

#include "abilities/attributes/attribute_modifier.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

namespace host {
class MeshRenderer;
}

class Unit;

/// Flashes a model whenever its unit is hurt.
class BlinkOnDamage : public host::Behaviour {
 public:
  /// The meshes below its object flash with it.
  host::Ref<host::MeshRenderer> SMRenderer;
  host::Color BlinkColor = host::Color::White();
  /// Seconds towards the colour, and again back.
  float BlinkTime = 0.1f;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(Unit& InUnit);
  void EndPlay() { ToggleSubToAttributeChange(false); }

  /// A blink of the same sort that is under way is not restarted.
  void Blink(host::Color InColor, float InTime, bool bOneTime);
  void StopBlink();

 private:
  void OnDisable() override { SetAddColor(host::Color::Black()); }

  void ToggleSubToAttributeChange(bool bSubs);
  void AttributesOnEventOnAttributeChange(const Attribute& InAttribute, const AttributeModifier& InModifier);
  /// Each phase goes one way.
  host::Routine BlinkCoroutine(host::Color InColor, float InTime, int InPhases);
  void SetAddColor(const host::Color& InColor);

  std::vector<host::Ref<host::MeshRenderer>> Meshes;
  host::Task BlinkCoroutineHandle;
  host::Task OneTimeBlinkCoroutineHandle;
  host::Ref<Unit> MyUnit;
};
