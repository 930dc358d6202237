/*
 * Drives one combat from activation to its result. Activation creates the state, starts the
 * controllers and then gives the hero abilities, upgrades and a first offer. While the run lasts,
 * updates count time until the boss is due; kills, the boss's death and the hero's death arrive as
 * events. A win or a loss goes through CombatOver, which grants the reward and raises
 * EventOnCombatOver after a delay. Deactivation stops the parts in reverse order.
 */
#include "combat/run/combat_game_state_controller.h"

#include "abilities/combat_ability_system.h"
#include "combat/enemies/combat_enemies_controller.h"
#include "combat/ground/environment.h"
#include "combat/pickups/combat_pickup_spawner.h"
#include "combat/player/combat_player_controller.h"
#include "combat/player/player_unit.h"
#include "host/core/clock.h"
#include "shell/config/configs.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"
#include "ui/combat/ui_combat.h"

using EResult = CombatResultData::EResult;
using ERunState = CombatStateData::EState;

void CombatGameStateController::Describe(host::Fields& InFields) {
  InFields("CombatOverDelayInSec", CombatOverDelayInSec);
}

PlayerUnit* CombatGameStateController::GetPlayerUnit() const { return PlayerCtr ? PlayerCtr->MyUnit.Get() : nullptr; }

int CombatGameStateController::ActiveXPAmount() const {
  return EnemiesController ? EnemiesController->ActiveXPAmount() : 0;
}

void CombatGameStateController::InternalActivateRoutine() {
  Object().SetActive(true);
  // Comes before the component check, so that a failed start still has a state to mark as ended.
  State.emplace(*Configs::I().Combat);
  if (!InitComponentRefs()) {
    State->State = ERunState::END;
    return;
  }

  PlayerCtr->BeginPlay(*this);
  EnemiesController->BeginPlay(*this);
  EnemiesController->EventOnEnemyKill.Add(this, &CombatGameStateController::EnemiesControllerOnEventOnEnemyKill);
  // Filled after the player controller has begun play, and handed to the ability system before
  // abilities and effects are added to it.
  PlayerSide = {GetPlayerUnit()};
  AbilitySystem->BeginPlay(this, PlayerSide);
  PickupSpawner->BeginPlay(*this);
  if (Env) Env->BeginPlay();
  ToggleSubsToPlayerController(true);
  State->BeginPlay();

  // The offer below is drawn from owned levels, so the initial abilities must be in first, or the
  // draw would not count them.
  AddInitialAbilitiesForPlayerUnit();
  AddUpgradesValuesForPlayer();
  if (UICombat* screen = TheGameMode::CombatScreen())
    screen->ToggleAbilitySelectionPopup(true, PlayerCtr->GetAbilitiesToSelect());

  MyTheGameMode->User->UpdateIntStat(Constants::UserStats::TotalCombats, 1);
  QUAXStatics::Analytics_CombatStartEvent();
}

void CombatGameStateController::InternalDeactivateRoutine() {
  // A run that lacked a component never started its parts, so there is nothing to stop.
  if (!InitComponentRefs()) return;
  ToggleSubsToPlayerController(false);
  ToggleSubsToBossKill(false);
  if (Env) Env->EndPlay();
  PickupSpawner->EndPlay();
  AbilitySystem->EndPlay();
  EnemiesController->EventOnEnemyKill.Remove(this, &CombatGameStateController::EnemiesControllerOnEventOnEnemyKill);
  EnemiesController->EndPlay();
  PlayerCtr->EndPlay();
}

bool CombatGameStateController::InitComponentRefs() {
  PlayerCtr = Object().GetComponent<CombatPlayerController>();
  AbilitySystem = Object().GetComponent<CombatAbilitySystem>();
  PickupSpawner = Object().GetComponent<CombatPickupSpawner>();
  EnemiesController = Object().GetComponentInChildren<CombatEnemiesController>();
  // Looked up in the whole scene and left optional; the other four decide whether the run can
  // start.
  Env = host::Scene::Get().FindComponent<Environment>();
  if (PlayerCtr && AbilitySystem && PickupSpawner && EnemiesController) return true;

  host::LogError("{} lacks a player controller, an ability system, a pickup spawner or an enemy controller",
                 Object().Path());
  return false;
}

void CombatGameStateController::ToggleSubsToPlayerController(bool bSubs) {
  PlayerCtr->EventOnPlayerUnitDead.Toggle(bSubs, this, &CombatGameStateController::PlayerCtrOnEventOnPlayerUnitDead);
}

void CombatGameStateController::ToggleSubsToBossKill(bool bSubs) {
  EnemiesController->EventOnBossKill.Toggle(bSubs, this,
                                            &CombatGameStateController::EnemiesControllerOnEventOnBossKill);
}

void CombatGameStateController::AddInitialAbilitiesForPlayerUnit() {
  const UnitData* hero = MyTheGameMode->User->GetActiveUnitData();
  if (!hero) return;
  // Levels count from 0, so this grants the first.
  for (const std::string& uid : hero->InitialAbilities) AbilitySystem->AddAbility({uid, 0});
}

void CombatGameStateController::AddUpgradesValuesForPlayer() {
  for (const EffectData& effect : MyTheGameMode->User->GetUpgradesEffects()) AbilitySystem->AddEffect(effect);
}

void CombatGameStateController::OnUpdate(float InDeltaTime) {
  if (IsOver()) return;
  State->ElapsedTime += InDeltaTime;
  // Time goes on counting during the boss fight, but only TIMER leads to BringBoss, so a boss is
  // asked for once in a run.
  if (State->State == ERunState::TIMER && State->ElapsedTime >= Configs::I().Combat->StageTime) BringBoss();
}

void CombatGameStateController::BringBoss() {
  Unit* boss = EnemiesController->SpawnBossPlease();
  // Without a boss, lasting the stage time is the win.
  if (!boss) return CombatOver(EResult::WIN);

  State->State = ERunState::BOSS;
  ToggleSubsToBossKill(true);
  EventOnBossActivation.Raise(*boss);
}

void CombatGameStateController::TogglePause(bool bPause) { host::Clock::Get().TimeScale = bPause ? 0 : 1; }

void CombatGameStateController::CombatOver(EResult InResult) {
  // Both the boss's death and a declined revival can end a run; a second ending is logged and
  // grants nothing.
  if (!State || IsOver()) return host::LogError("Combat already over! Catch and fix!");

  // Must precede the reward, which is looked up by the progress in this result.
  CombatResultData result = State->EndPlay(InResult);
  ToggleSubsToBossKill(false);
  PlayerCtr->SetEnabled(false);
  AbilitySystem->SetEnabled(false);
  EnemiesController->SetEnabled(false);

  UserController& user = *MyTheGameMode->User;
  result.Reward = Configs::I().Combat->GetReward(result.StageProgressPercent);
  // Items go to the user right away, on a loss as well, not after the delay.
  for (const Item& item : result.Reward) user.AddItem(item);
  if (InResult == EResult::WIN) user.UpdateIntStat(Constants::UserStats::TotalWins, 1);
  QUAXStatics::Analytics_CombatEndEvent(InResult);
  CombatOverInternal(std::move(result));
}

// Takes the result by value: the coroutine outlives the call in CombatOver, so a reference would
// dangle during the delay.
host::Task CombatGameStateController::CombatOverInternal(CombatResultData InResultData) {
  co_await host::Delay(CombatOverDelayInSec, CToken());
  EventOnCombatOver.Raise(InResultData);
}

void CombatGameStateController::OnReviveResult(bool bResult) {
  if (bResult) return PlayerCtr->Revive();
  // The dead hero's object is still active at this point, since OnDead leaves it so.
  GetPlayerUnit()->DisableAllExposiveParts();
  CombatOver(EResult::LOSE);
}

void CombatGameStateController::EnemiesControllerOnEventOnEnemyKill(const std::string& InEnemyID) {
  if (!IsOver()) ++State->KillsCount;
}

void CombatGameStateController::EnemiesControllerOnEventOnBossKill(const std::string& InBossID) {
  CombatOver(EResult::WIN);
}

void CombatGameStateController::PlayerCtrOnEventOnPlayerUnitDead(Unit& InUnit) {
  // A revival is offered only for a dead unit in a running combat. The panel answers through
  // OnReviveResult, and a refusal there is what turns the death into a loss.
  if (IsOver() || InUnit.Alive) {
    return host::LogError("Something went wrong here: GameState:{}  Unit Alive: {}", host::NameOf(State->State),
                          InUnit.Alive ? "True" : "False");
  }
  if (UICombat* screen = TheGameMode::CombatScreen())
    screen->ShowRevivePanel({this, &CombatGameStateController::OnReviveResult});
}
