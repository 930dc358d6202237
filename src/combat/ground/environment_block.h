#pragma once

#include <vector>

#include "host/core/event.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

/// The area of a ground block. The layers let only the hero's marker meet it.
class EnvironmentBlockSideTrigger : public host::Behaviour {
 public:
  /// True for an entry.
  host::Event<EnvironmentBlockSideTrigger&, bool> EventOnSideTrigger;

 private:
  void OnTriggerEnter(host::Collider& InOther) override { EventOnSideTrigger.Raise(*this, true); }
  void OnTriggerExit(host::Collider& InOther) override { EventOnSideTrigger.Raise(*this, false); }
};

/// A square of ground. Each time that it is switched on, it takes a new turn and scatters its obstacles anew.
class EnvironmentBlock : public host::Behaviour {
 public:
  std::vector<host::Ref<host::SceneObject>> Obstacles;
  host::Ref<EnvironmentBlockSideTrigger> CenterTrigger;

  /// True for an entry.
  host::Event<EnvironmentBlock&, bool> EventOnSideTriggerEnter;
  /// In world units.
  host::Int2 GridPos{0};

  void Describe(host::Fields& InFields) override;

  void BeginPlay();
  void EndPlay();

 private:
  void OnEnable() override;

  void ToggleSubsToTriggerEvents(bool bSubs);
  void TrigOnEventOnSideTrigger(EnvironmentBlockSideTrigger& InTrigger, bool bEnter) {
    EventOnSideTriggerEnter.Raise(*this, bEnter);
  }
};
