#pragma once

#include "host/scene/behaviour.h"

namespace host {
class ParticleSystem;
}

/// Puts its object away once a particle effect has played, counted in scaled time from each enabling.
class DisableAfterPlay : public host::Behaviour {
 public:
  host::Ref<host::ParticleSystem> PS;
  /// Returns the object to its pool, or destroys it, rather than deactivating it.
  bool bDestroy = false;
  /// Seconds on top of the effect's own.
  float Delay = 0;

  void Describe(host::Fields& InFields) override;
  void AfterPlay();

 private:
  void OnEnable() override;
  void OnDisable() override { StopRoutines(); }
  host::Routine WaitForEnd(float InSeconds);
};
