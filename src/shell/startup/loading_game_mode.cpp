/*
 * Polls for a ready advertising service and then raises the loading result.
 */
#include "shell/startup/loading_game_mode.h"

#include "host/core/fields.h"
#include "host/services/advertising.h"
#include "host/services/device.h"

void LoadingGameMode::Describe(host::Fields& InFields) {
  InFields.Method("LoadPlease", [this] { LoadPlease(); });
  InFields.Method("LoadingComplete", [this] { LoadingComplete(); });
}

void LoadingGameMode::LoadPlease() {
  host::Device::Get().SetScreenNeverSleeps(true);
  LoadingRoutineInternalCoroutine();
}

host::Routine LoadingGameMode::LoadingRoutineInternalCoroutine() {
  co_await host::WaitUntil([] {
    // Looked up anew at each check, so the service may appear after the wait began. Without one
    // the wait does not end by itself.
    const host::Advertising* ads = host::Advertising::Find();
    return ads && ads->IsReady();
  });
  LoadingComplete();
}
