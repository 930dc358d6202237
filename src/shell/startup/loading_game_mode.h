#pragma once

#include "host/core/event.h"
#include "host/scene/behaviour.h"

/// Holds the loading scene until the advertising service is ready.
class LoadingGameMode : public host::Behaviour {
 public:
  host::Event<LoadingGameMode&> EventOnLoadingResult;

  void Describe(host::Fields& InFields) override;

  /// Keeps the screen awake, and starts the wait.
  void LoadPlease();
  void LoadingComplete() { EventOnLoadingResult.Raise(*this); }

 private:
  host::Routine LoadingRoutineInternalCoroutine();
};
