/*
 * Times a particle effect from `OnEnable` and then puts the object away; without `PS` no timer
 * starts.
 */
#include "framework/behaviours/disable_after_play.h"

#include "framework/pool/pool_extension_methods.h"
#include "host/core/fields.h"
#include "host/render/particle_system.h"

void DisableAfterPlay::Describe(host::Fields& InFields) {
  InFields("PS", PS);
  InFields("bDestroy", bDestroy);
  InFields("Delay", Delay);
}

void DisableAfterPlay::AfterPlay() {
  bDestroy ? PoolExtensionMethods::PoolDestroy(&Object()) : Object().SetActive(false);
}

void DisableAfterPlay::OnEnable() {
  // Duration is divided by playback speed: 2 seconds at double speed plus a delay of 0.5 wait 1.5.
  if (PS) WaitForEnd(PS->Duration / PS->SimulationSpeed + Delay);
}

host::Routine DisableAfterPlay::WaitForEnd(float InSeconds) {
  co_await host::Delay(InSeconds);
  AfterPlay();
}
