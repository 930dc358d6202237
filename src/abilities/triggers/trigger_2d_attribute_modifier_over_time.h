#pragma once

#include <vector>

#include "abilities/attributes/attribute_modifier.h"
#include "host/core/containers.h"
#include "host/core/event.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

class Unit;

/// Applies a modifier again and again to each unit that stays in its area: an aura, a trail, a bite.
class Trigger2DAttributeModifierOverTime : public host::Behaviour {
 public:
  AttributeModifier ApplyMe;
  /// Seconds from entering to the first application (x), and between applications (y).
  host::Vec2 DelayCooldown{0, 1};

  host::Event<const AttributeModifier&> EventOnAttribMFApplied;
  /// What is applied. Nothing, until the first begin.
  AttributeModifier ApplyMeModified;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(AttributeModifiers InCombineWith = {});
  void BeginPlay(const AttributeModifier& InApplyMe, AttributeModifiers InCombineWith);
  void SetCooldown(float InSeconds) { DelayCooldown.y = InSeconds; }

 private:
  void OnEnable() override { LetAllGo(); }
  void OnDisable() override { LetAllGo(); }
  void OnUpdate(float InDeltaTime) override;
  void OnTriggerEnter(host::Collider& InOther) override;
  void OnTriggerExit(host::Collider& InOther) override;

  void Apply(Unit& InUnit);
  void LetGo(Unit& InUnit);
  void LetAllGo();

  /// The units inside, each with the seconds to its next application.
  host::Map<host::Ref<Unit>, float> Timers;
  /// This frame's units, kept for its memory.
  std::vector<host::Ref<Unit>> Due;
};
