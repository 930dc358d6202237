/*
 * Turns a state on and off in a fixed order around the routines that subclasses override. Init
 * must come first, since it stores the game mode those routines use.
 */
#include "shell/game_state_controller.h"

#include "shell/the_game_mode.h"

void GameStateController::Init(TheGameMode& InTheGameMode) {
  MyTheGameMode = &InTheGameMode;
  InternatInitRoutine();
}

void GameStateController::Activate() {
  // Renewed first, so that work begun by the routine below gets this activation's token.
  CTokenSrc.Renew();
  InternalActivateRoutine();
  Object().SetActive(true);
  SetEnabled(true);
  EventOnStateActivated.Raise(ResponsibleForState());
}

void GameStateController::Deactivate() {
  Object().SetActive(false);
  SetEnabled(false);
  CTokenSrc.Cancel();
  InternalDeactivateRoutine();
  EventOnStateDeactivated.Raise(ResponsibleForState());
}
