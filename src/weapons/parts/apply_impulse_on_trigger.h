#pragma once

#include "combat/units/movement_2d.h"
#include "host/core/containers.h"
#include "host/scene/behaviour.h"

class Unit;

/// Pushes each unit that enters its area away from its centre. A push of no magnitude holds the unit still.
class ApplyImpulseOnTrigger : public host::Behaviour {
 public:
  Movement2D::ImpulseData ApplyMe;

  void Describe(host::Fields& InFields) override;
  void Apply(Unit* InUnit);

 private:
  void OnTriggerEnter(host::Collider& InOther) override;
};

/// Pushes each unit again and again while it stays in the area.
class ApplyImpulseOnTriggerOverTime : public ApplyImpulseOnTrigger {
 public:
  /// Seconds from entering to the first push (x), and between pushes (y).
  host::Vec2 DelayCooldown{0};

  void Describe(host::Fields& InFields) override;
  void ToggleUnitInRange(Unit* InUnit, bool bAdd);

 private:
  void OnEnable() override { Timers.clear(); }
  void OnDisable() override { Timers.clear(); }
  void OnUpdate(float InDeltaTime) override;
  void OnTriggerEnter(host::Collider& InOther) override;
  void OnTriggerExit(host::Collider& InOther) override;

  /// The units inside, each with the seconds to its next push.
  host::Map<host::Ref<Unit>, float> Timers;
};
