/*
 * Connects the joystick, the hero unit and the run. Each update writes steering and aim into the
 * unit's movement; experience is passed on to the run, and a nonzero answer leads to an ability
 * offer. A death is reported once and then waits for Revive or the end of the run. BeginPlay sets
 * up the references and subscriptions that updates rely on, and EndPlay takes the subscriptions
 * back.
 */
#include "combat/player/combat_player_controller.h"

#include "abilities/combat_ability_system.h"
#include "combat/player/player_perception.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/visuals/unit_visual.h"
#include "host/core/fields.h"
#include "host/widgets/joystick.h"
#include "shell/camera_controller.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/startup/game_instance.h"
#include "shell/the_game_mode.h"
#include "ui/combat/ui_combat.h"

namespace Effects = Constants::Abilities::Effects;

void CombatPlayerController::Describe(host::Fields& InFields) {
  InFields.Required("MyUnit", MyUnit);
  InFields("AbilitiesSlotsLimit", AbilitiesSlotsLimit);
}

void CombatPlayerController::OnCreate() {
  MyAbilitySystem = Object().GetComponent<CombatAbilitySystem>();
  // OnUpdate needs a unit in play, so updates stay off until BeginPlay.
  SetEnabled(false);
}

void CombatPlayerController::BeginPlay(CombatGameStateController& InCombatController) {
  MyCombatController = &InCombatController;
  // Inactive objects are searched too, since OnCombatOverEvent switches the joystick's object off.
  MyMoveJoystick = host::Scene::Get().FindComponent<host::Joystick>(host::ESearch::IncludeInactive);
  if (MyMoveJoystick) MyMoveJoystick->Object().SetActive(true);
  SetEnabled(true);

  if (const UnitData* hero = TheGameMode::Profile()->GetActiveUnitData()) {
    MyUnit->BeginPlay(*hero);
  } else {
    host::LogError("The unit table has neither the chosen hero nor {}", Constants::Inventory::DEFAULT_CHAR);
  }
  ToggleSubsToUnit(true);
  QUAXStatics::ToggleSubsToTheCombatOver(true, MyCombatController, {this, &CombatPlayerController::OnCombatOverEvent});
}

void CombatPlayerController::EndPlay() {
  SetEnabled(false);
  QUAXStatics::ToggleSubsToTheCombatOver(false, MyCombatController, {this, &CombatPlayerController::OnCombatOverEvent});
  ToggleSubsToUnit(false);
  MyUnit->EndPlay();
  // Otherwise a run that ended on a dead hero would swallow the first death of the next.
  bWaitingToRevive = false;
}

void CombatPlayerController::OnUpdate(float InDeltaTime) {
  Movement2D& movement = *MyUnit->Movement;
  // Zero means no target, and PlayerUnit::Aim then keeps the last direction.
  movement.AimAt = host::Vec2(0);
  if (const Unit* enemy = MyUnit->NearestEnemy) {
    MyUnit->NearestEnemyDirection = host::Normalized(enemy->Position() - MyUnit->Position());
    if (MyUnit->bLookAtEnemy) movement.AimAt = MyUnit->NearestEnemyDirection;
  }
  // Any deflection means full speed.
  movement.MoveInput = movement.LookAt =
      MyMoveJoystick ? host::Normalized(MyMoveJoystick->GetDirection()) : host::Vec2(0);
}

void CombatPlayerController::AddXP(int InDelta) {
  // The order of the checks matters: a dead hero's experience never reaches the run.
  if (!MyUnit || !MyUnit->Alive || MyCombatController->AddXP(InDelta) == 0) return;

  OfferAbilities();
  if (MyUnit->Visual) MyUnit->Visual->SetNewScale();
  if (TheGameMode* mode = TheGameMode::Find()) mode->CamController->SetNewFollwOffset();
}

void CombatPlayerController::OfferAbilities() {
  const std::vector<AbilityUIDLevelpair> offer = GetAbilitiesToSelect();
  // With nothing left to offer, neither the popup nor the push effect comes.
  if (offer.empty()) return;

  GameInstance::HapticPositiveLight();
  if (UICombat* screen = TheGameMode::CombatScreen()) screen->ToggleAbilitySelectionPopup(true, offer);
  MyAbilitySystem->AddEffect(Effects::FORCE_PUSH);
  if (TheGameMode* mode = TheGameMode::Find()) mode->RateUsRoutine();
}

void CombatPlayerController::Revive() {
  // Must come before the effects: without it the unit turns a heal on a dead hero into 0. The heal
  // stands last in the list, after the invulnerability.
  MyUnit->AllowRevival();
  for (const char* effect :
       {Effects::INVULNERABILITY, Effects::INVULNERABILITY_VFX, Effects::FORCE_PUSH, Effects::HEAL_ALOT}) {
    MyAbilitySystem->AddEffect(effect);
  }
  MyUnit->Revive();
  bWaitingToRevive = false;
}

void CombatPlayerController::ToggleSubsToUnit(bool bSubs) {
  if (MyUnit->MyPerception) {
    MyUnit->MyPerception->EventOnFallOutside.Toggle(bSubs, this,
                                                    &CombatPlayerController::MyUnitPerceptionOnEventOnFallOutside);
  }
  MyUnit->EventOnUnitDead.Toggle(bSubs, this, &CombatPlayerController::MyUnitOnEventOnUnitDead);
}

void CombatPlayerController::OnCombatOverEvent(const CombatResultData& InResultData) {
  if (MyMoveJoystick) MyMoveJoystick->Object().SetActive(false);
  SetEnabled(false);
  // Unsubscribed before the unit is switched off, so that events raised by that don't reach this
  // controller.
  ToggleSubsToUnit(false);
  MyUnit->OnCombatOver(InResultData.Result);
}

void CombatPlayerController::MyUnitOnEventOnUnitDead(Unit& InUnit) {
  if (bWaitingToRevive) return;
  // Set before OnDead and the event, so a repeat raised during either is dropped as well.
  bWaitingToRevive = true;
  MyUnit->OnDead();
  EventOnPlayerUnitDead.Raise(InUnit);
}
