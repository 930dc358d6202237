/*
 * Links a unit to its animator for as long as it is in play. `BeginPlay` caches the unit, its
 * states and the animator, then enables updates and subscribes; `EndPlay` undoes the last two.
 * Each update derives the state from the movement input, and the state's change event carries it
 * to the animator.
 */
#include "combat/visuals/unit_visual.h"

#include "combat/units/unit.h"
#include "host/animation/animator.h"
#include "host/core/fields.h"

void UnitVisual::Describe(host::Fields& InFields) { InFields("MuzzlePoint", MuzzlePoint); }

void UnitVisual::BeginPlay(Unit& InUnit) {
  CurrentID = InUnit.ID;
  MyUnit = &InUnit;
  MyUnitStates = InUnit.States;
  MyAnimator = Object().GetComponent<host::Animator>();
  // The fields above must be set by now, since enabling can run `OnEnable`, which reads them
  // through `RefreshAnimator`.
  SetEnabled(true);
  ToggleSubsToStates(true);
  RefreshAnimator();
}

void UnitVisual::EndPlay() {
  SetEnabled(false);
  ToggleSubsToStates(false);
}

host::SceneObject* UnitVisual::GetMuzzlePoint(std::string_view InUID) {
  return MuzzlePoint ? MuzzlePoint.Get() : &Object();
}

void UnitVisual::UpdateSpeed(float InNewSpeed) {
  if (MyAnimator) MyAnimator->SetFloat("Speed", InNewSpeed);
}

void UnitVisual::SetAnimationTrigger(std::string_view InAnimTrigger) {
  if (MyAnimator && !InAnimTrigger.empty()) MyAnimator->SetTrigger(InAnimTrigger);
}

void UnitVisual::UnitVisualUpdate(float InDeltaTime) {
  const Unit* unit = MyUnit;
  if (!unit) return;
  const UnitStates::EState wanted =
      host::IsZero(unit->Movement->MoveInput) ? UnitStates::EState::IDLE : UnitStates::EState::MOVE;
  // Switches only on a difference, so a unit that keeps walking does not re-enter MOVE every
  // frame.
  if (MyUnitStates->CurrentState != wanted) MyUnitStates->SwitchState(wanted);
}

void UnitVisual::MyUnitStatesOnEventOnStateChange(UnitStates::EState InNewState) {
  // The animator sees the enum's number, so reordering `EState` would change what its transitions
  // react to.
  if (MyAnimator) MyAnimator->SetInteger("State", static_cast<int>(InNewState));
}

void UnitVisual::RefreshAnimator() {
  if (!MyUnit) return;
  UpdateSpeed(MyUnit->Attributes->GetAttributeValue(Attribute::EType::SPEED));
  MyUnitStatesOnEventOnStateChange(MyUnitStates->CurrentState);
}

void UnitVisual::ToggleSubsToStates(bool bSubs) {
  if (MyUnitStates) MyUnitStates->EventOnStateChange.Toggle(bSubs, this, &UnitVisual::MyUnitStatesOnEventOnStateChange);
}
