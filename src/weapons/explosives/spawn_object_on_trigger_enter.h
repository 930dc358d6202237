#pragma once

#include "weapons/combat_bp_base.h"

/// Turns into another pooled object at its first contact.
class SpawnObjectOnTriggerEnter : public CombatBPBase {
 public:
  /// A pool tag.
  std::string SpawnMe;
  host::Ref<host::SceneObject> SpawnPos;

  void Describe(host::Fields& InFields) override;

 protected:
  /// Null when the pool had none to give.
  virtual void SpawnObjectRoutine(host::SceneObject* InGO) {}

 private:
  void OnTriggerEnter(host::Collider& InOther) override;
};
