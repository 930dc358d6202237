#pragma once

#include <optional>
#include <string>

#include "abilities/unit_set.h"
#include "combat/run/combat_state_data.h"
#include "shell/game_state_controller.h"

class CombatAbilitySystem;
class CombatEnemiesController;
class CombatPickupSpawner;
class CombatPlayerController;
class Environment;
class PlayerUnit;
class UICombat;

/// The COMBAT state. Each activation is one run: it begins the run's parts, keeps the stage clock, brings the boss and
/// pays for the result.
class CombatGameStateController : public GameStateController {
 public:
  /// Scaled seconds from the end of the run to `EventOnCombatOver`.
  float CombatOverDelayInSec = 2;

  host::Event<const CombatResultData&> EventOnCombatOver;
  host::Event<Unit&> EventOnBossActivation;

  /// Found at each activation.
  host::Ref<CombatEnemiesController> EnemiesController;
  host::Ref<CombatPlayerController> PlayerCtr;
  /// The player's side.
  host::Ref<CombatAbilitySystem> AbilitySystem;
  host::Ref<CombatPickupSpawner> PickupSpawner;
  host::Ref<Environment> Env;
  /// The present or the last run; none before the first.
  std::optional<CombatStateData> State;

  void Describe(host::Fields& InFields) override;
  EGameState ResponsibleForState() const override { return EGameState::COMBAT; }

  PlayerUnit* GetPlayerUnit() const;
  /// The experience pickups that wait on the field.
  int ActiveXPAmount() const;
  bool IsOver() const { return State && State->State == CombatStateData::EState::END; }

  /// The one way in which a run ends.
  void CombatOver(CombatResultData::EResult InResult);
  void CombatExit() { CombatOver(CombatResultData::EResult::EXIT); }
  /// 1 when it brought a level, else 0.
  int AddXP(int InDelta) { return State ? State->PlayerXPDelta(InDelta) : 0; }
  /// The last call wins.
  void TogglePause(bool bPause);
  void OnReviveResult(bool bResult);

 private:
  void InternalActivateRoutine() override;
  void InternalDeactivateRoutine() override;
  void OnUpdate(float InDeltaTime) override;

  /// False, with an error logged, when the scene lacks a part of the run.
  bool InitComponentRefs();
  void ToggleSubsToPlayerController(bool bSubs);
  void ToggleSubsToBossKill(bool bSubs);
  void AddInitialAbilitiesForPlayerUnit();
  void AddUpgradesValuesForPlayer();
  void BringBoss();
  host::Task CombatOverInternal(CombatResultData InResultData);

  void EnemiesControllerOnEventOnEnemyKill(const std::string& InEnemyID);
  void EnemiesControllerOnEventOnBossKill(const std::string& InBossID);
  void PlayerCtrOnEventOnPlayerUnitDead(Unit& InUnit);

  UnitSet PlayerSide;
};
