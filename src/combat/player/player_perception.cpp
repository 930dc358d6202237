/*
 * Searches for the closest tracked unit at a fixed interval, and at once when the current target
 * dies, and stores it in the unit's NearestEnemy. Between BeginPlay and EndPlay a cancellable task
 * drives this.
 */
#include "combat/player/player_perception.h"

#include "abilities/triggers/trigger_2d_units_tracker.h"
#include "combat/units/unit.h"
#include "host/core/fields.h"
#include "host/physics/collider.h"

void PlayerPerception::Describe(host::Fields& InFields) {
  InFields("PerceptionTickInSeconds", PerceptionTickInSeconds);
}

void PlayerPerception::OnCreate() { UnitsTracker = Object().GetComponent<Trigger2DUnitsTracker>(); }

void PlayerPerception::BeginPlay(Unit& InUnit) {
  MyUnit = &InUnit;
  // EndPlay cancels the token, and the task needs a live one for its wait.
  CToken.Renew();
  if (UnitsTracker) UnitsTracker->BeginPlay();
  PerceptionTickTask();
}

void PlayerPerception::EndPlay() {
  if (UnitsTracker) UnitsTracker->EndPlay();
  CToken.Cancel();
}

Unit* PlayerPerception::GetNearestEnemy() const {
  return MyUnit && UnitsTracker ? UnitsTracker->GetNearestUnit(MyUnit->Position()) : nullptr;
}

void PlayerPerception::OnTriggerExit(host::Collider& InOther) { EventOnFallOutside.Raise(InOther.Object()); }

host::Task PlayerPerception::PerceptionTickTask() {
  while (IsActiveAndEnabled()) {
    Retarget();
    co_await host::Delay(PerceptionTickInSeconds, CToken.Token());
  }
}

void PlayerPerception::Retarget() {
  if (!MyUnit) return;
  // Leaving the old target first keeps one subscription at most, even when the same enemy is found
  // again.
  ToggleSubsUnitDeadEvent(MyUnit->NearestEnemy, false);
  MyUnit->NearestEnemy = GetNearestEnemy();
  ToggleSubsUnitDeadEvent(MyUnit->NearestEnemy, true);
}

void PlayerPerception::ToggleSubsUnitDeadEvent(Unit* InUnit, bool bSubs) {
  if (InUnit) InUnit->EventOnUnitDead.Toggle(bSubs, this, &PlayerPerception::InUnitOnEventOnUnitDead);
}
