/*
 * Stores a new state before telling the listeners; asking for the present state only logs a
 * warning.
 */
#include "combat/units/unit_states.h"

#include "host/core/log.h"
#include "host/core/names.h"

bool UnitStates::SwitchState(EState InNewState) {
  if (InNewState == CurrentState) {
    host::LogWarning("Already in state: {}", host::NameOf(InNewState));
    return false;
  }
  CurrentState = InNewState;
  EventOnStateChange.Raise(InNewState);
  return true;
}
