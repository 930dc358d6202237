#pragma once

#include "combat/ground/infinite_environment_builder.h"

/// The ground, as the run finds it in the scene.
class Environment : public host::Behaviour {
 public:
  /// On the same object.
  host::Ref<InfiniteEnvironmentBuilder> IEBuilder;

  void BeginPlay();
  void EndPlay();

 private:
  void OnCreate() override;
};
