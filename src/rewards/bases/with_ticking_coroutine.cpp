/*
 * Runs `TickRoutine` from a coroutine that `ToggleTickCoroutine` starts and stops.
 */
#include "rewards/bases/with_ticking_coroutine.h"

#include "host/core/fields.h"
#include "host/core/log.h"

void WithTickingCoroutine::Describe(host::Fields& InFields) {
  InFields("InitialDelayTimeInSec", InitialDelayTimeInSec);
  InFields("TickDeltaTimeInSec", TickDeltaTimeInSec);
}

void WithTickingCoroutine::ToggleTickCoroutine(bool bRun, float InInitialDelayInSec) {
  InitialDelayTimeInSec = InInitialDelayInSec;
  const bool bRunning = TickCoroutine && TickCoroutine->IsRunning();
  if (bRun) {
    if (bRunning) return host::LogError("Coroutine is already running!");
    // Set before the coroutine is created, since its loop runs only while this flag holds.
    bTickCoroutineIsRunning = true;
    TickCoroutine = Ticking(TickDeltaTimeInSec);
  } else if (bRunning) {
    bTickCoroutineIsRunning = false;
    TickCoroutine->Stop();
    TickCoroutine.reset();
  }
}

host::Routine WithTickingCoroutine::Ticking(float InTickDeltaInSec) {
  // With an initial delay of 2 and a tick time of 1, the ticks come about 2, 3 and 4 seconds after
  // the start.
  co_await host::Delay(InitialDelayTimeInSec);
  while (bTickCoroutineIsRunning) {
    TickRoutine();
    co_await host::Delay(InTickDeltaInSec);
  }
  TickCoroutine.reset();
}
