#pragma once

#include "host/core/event.h"
#include "host/scene/behaviour.h"

class TheGameMode;

enum class EGameState { NONE, LOBBY, COMBAT };

/// Base of the controllers of the game mode's states. Leaving a state cancels whatever was started with its token.
class GameStateController : public host::Behaviour {
 public:
  using OnStateResult = host::Handler<EGameState>;

  host::Event<EGameState> EventOnStateActivated;
  host::Event<EGameState> EventOnStateDeactivated;

  virtual EGameState ResponsibleForState() const { return EGameState::NONE; }
  host::CancelToken CToken() const { return CTokenSrc.Token(); }

  void Init(TheGameMode& InTheGameMode);
  void Activate();
  void Deactivate();

 protected:
  virtual void InternatInitRoutine() {}
  /// Runs before the controller's object is shown.
  virtual void InternalActivateRoutine() {}
  /// Runs after its object is hidden and its token cancelled.
  virtual void InternalDeactivateRoutine() {}

  host::Ref<TheGameMode> MyTheGameMode;

 private:
  void OnCreate() override { SetEnabled(false); }

  host::CancelSource CTokenSrc;
};
