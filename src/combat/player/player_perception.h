#pragma once

#include "host/core/event.h"
#include "host/scene/behaviour.h"

class Trigger2DUnitsTracker;
class Unit;

/// Keeps its unit's nearest enemy up to date, and reports whatever leaves the area around the player.
class PlayerPerception : public host::Behaviour {
 public:
  float PerceptionTickInSeconds = 0.5f;

  /// Also raised for what is switched off inside the area, such as a dying enemy or a collected pickup.
  host::Event<host::SceneObject&> EventOnFallOutside;
  host::Ref<Trigger2DUnitsTracker> UnitsTracker;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(Unit& InUnit);
  void EndPlay();
  Unit* GetNearestEnemy() const;

 private:
  void OnCreate() override;
  void OnTriggerExit(host::Collider& InOther) override;

  host::Task PerceptionTickTask();
  void Retarget();
  void ToggleSubsUnitDeadEvent(Unit* InUnit, bool bSubs);
  void InUnitOnEventOnUnitDead(Unit& InUnit) { Retarget(); }

  host::Ref<Unit> MyUnit;
  host::CancelSource CToken;
};
