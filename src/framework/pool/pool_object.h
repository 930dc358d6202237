#pragma once

#include <string>

#include "host/scene/behaviour.h"

/// What every pooled object carries: its place in its pool, and a lifetime after which it goes back by itself.
class PoolObject : public host::Behaviour {
 public:
  /// Scaled seconds from each enabling; never, unless above 0.
  float Lifetime = -1;

  /// Set by the pool that makes the object.
  std::string PoolTag;
  int PoolID = 0;
  /// Scaled seconds since the scene was loaded, when it was last enabled.
  float ActivationTime = 0;

  void Describe(host::Fields& InFields) override;
  std::string ToString() const;

 private:
  void OnEnable() override;
  void OnUpdate(float InDeltaTime) override;

  float Timer = 0;
};
