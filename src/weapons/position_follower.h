/*
 * Declares a weapon that holds on to its instigator's scene object.
 */
#pragma once

#include "weapons/combat_bp_base.h"

/// Sits on its instigator.
class PositionFollower : public CombatBPBase {
 public:
  // While null, the follower stays put.
  host::Ref<host::SceneObject> FollowMe;

  void BeginPlay(Unit* InInstigator) override;

 protected:
  void OnUpdate(float InDeltaTime) override;
};
