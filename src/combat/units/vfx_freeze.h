#pragma once

#include "abilities/unit_set.h"
#include "host/scene/behaviour.h"

class PoolObject;
class PositionFollower;

/// The pooled block of ice that sits on a frozen enemy, until it thaws or the enemy is gone.
class VFXFreeze : public host::Behaviour {
 public:
  void BeginPlay(Unit* InUnit, float InLifeTime);
  void EndPlay();

 private:
  void OnCreate() override;
  void OnDisable() override { ToggleSubsToUnit(false); }
  void OnUpdate(float InDeltaTime) override;

  void ToggleSubsToUnit(bool bSubs);
  void MyUnitOnEventOnUnitDead(Unit& InUnit) { EndPlay(); }

  host::Ref<PoolObject> POComp;
  host::Ref<PositionFollower> PFComp;
  host::Ref<Unit> MyUnit;
  host::CancelToken MyUnitsLife;
};
