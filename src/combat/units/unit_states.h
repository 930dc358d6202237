#pragma once

#include "host/core/event.h"
#include "host/scene/behaviour.h"

/// Whether a unit stands or moves, for its animation to follow.
class UnitStates : public host::Behaviour {
 public:
  enum class EState { NONE, IDLE, MOVE, DEAD };

  host::Event<EState> EventOnStateChange;
  EState CurrentState = EState::NONE;

  void BeginPlay() { SwitchState(EState::IDLE); }
  void EndPlay() { CurrentState = EState::NONE; }
  /// False when it is in that state already.
  bool SwitchState(EState InNewState);
};
