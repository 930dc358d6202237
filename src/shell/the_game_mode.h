#pragma once

#include <vector>

#include "framework/core/a_manager.h"
#include "framework/inventory/item.h"
#include "shell/game_state_controller.h"

class CameraController;
class CombatGameStateController;
class LobbyGameStateController;
class PlayerUnit;
class UICombat;
class UIGame;
class UserController;
struct CombatResultData;

/// The root of the game scene. It starts everything, switches between the lobby and a run, and is how the parts of the
/// game find each other.
class TheGameMode : public AManager<TheGameMode> {
 public:
  using EState = EGameState;

  host::Event<EState> EventOnStateActivated;
  host::Event<EState> EventOnStateDeactivated;
  /// The inventory's event, relayed: the item, the change, and whether to show it at once.
  host::Event<const Item&, int, bool> EventOnItemChange;

  host::Ref<UserController> User;
  host::Ref<UIGame> UI;
  host::Ref<CameraController> CamController;
  EState CurrentState = EState::NONE;

  // Each of these gives null when there is no such thing now. None makes a game mode, so they are safe at any time.

  static TheGameMode* Find() { return Exist() ? &I() : nullptr; }
  static UserController* Profile();
  static UIGame* Screens();
  static UICombat* CombatScreen();
  /// The combat controller and its hero, in the COMBAT state.
  static CombatGameStateController* Run();
  static PlayerUnit* Player();
  /// The lobby controller, in the LOBBY state.
  static LobbyGameStateController* InLobby();

  /// Cancelled when the present state is left; never, when there is none.
  static host::CancelToken GetCancellationToken();

  void Describe(host::Fields& InFields) override;

  /// A switch is complete when its call returns.
  void Combat() { SwitchState(EState::COMBAT); }
  void Lobby();
  void SwitchState(EState InNewState);

  template <class T>
  T* GetCurrentStateController() const {
    return dynamic_cast<T*>(CurrentStateCTR.Get());
  }
  CombatGameStateController* CombatStateCtr() const;
  LobbyGameStateController* LobbyStateCtr() const;

  /// Of the hero on show, in the lobby or in the run.
  void ToggleOutline(bool bActive);
  /// Asks for a rating, if the run has gone on long enough.
  void RateUsRoutine();

 private:
  void OnStart() override { BeginPlay(); }
  void OnDestroy() override { EndPlay(); }
  void OnApplicationPause(bool bPaused) override;

  host::Task BeginPlay();
  void EndPlay();
  bool InitRefs();
  void RegisterStateControllers();
  bool CanSwitch(EState InNewState) const;

  void ToggleSubsToStateControllers(bool bSubs);
  void ToggleSubsToCombatOver(bool bSubs);
  void OnStateActivated(EState InActivatedState);
  void OnStateDeactivated(EState InDeactivatedState);
  void ControllerOnEventOnCombatOver(const CombatResultData& InResultData);
  void UserOnEventOnItemChange(const Item& InItem, int InDelta, bool bInstant) {
    EventOnItemChange.Raise(InItem, InDelta, bInstant);
  }

  host::Ref<GameStateController> CurrentStateCTR;
  std::vector<host::Ref<GameStateController>> GameStateCTRs;
};
