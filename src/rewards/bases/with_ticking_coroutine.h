#pragma once

#include <optional>

#include "host/core/task.h"
#include "host/scene/behaviour.h"

/// The base of a behaviour that does something at regular times, in `TickRoutine`, while its object is active.
class WithTickingCoroutine : public host::Behaviour {
 public:
  /// Seconds of game time before the first tick. Every `ToggleTickCoroutine` sets it.
  float InitialDelayTimeInSec = 0;
  /// Seconds of game time between ticks, as they were when the ticking began.
  float TickDeltaTimeInSec = 1;

  void Describe(host::Fields& InFields) override;

  /// Starts or stops the ticking. Starting it again while it runs is an error, and changes only the initial delay.
  void ToggleTickCoroutine(bool bRun, float InInitialDelayInSec);

 protected:
  virtual void TickRoutine() {}

 private:
  host::Routine Ticking(float InTickDeltaInSec);

  std::optional<host::Routine> TickCoroutine;
  bool bTickCoroutineIsRunning = false;
};
