#pragma once

#include <string>

#include "abilities/effects/effect.h"
#include "host/core/math.h"

/// Puts pooled weapon objects into the world at its unit. A persistent effect keeps them, and takes them with it.
class Effect_SpawnGameObject : public Effect {
 public:
  using Effect::Effect;

  void OnAdd(Unit& InUnit) override;
  void OnRemove() override;
  void InitVals() override;
  std::string_view KindName() const override { return "Effect_SpawnGameObject"; }

 protected:
  virtual host::Vec3 GetSpawnPos() const;
  virtual void ObjectSpecificInitializationRoutine(host::SceneObject& InObject);

 private:
  host::Task SpawnTask();
  void Spawn();

  std::string SpawnMe;
  /// Without a delay there is one object, whatever the amount.
  float SpawnDelayInSec = 0;
  int SpawnAmount = 0;
};
