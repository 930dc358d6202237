/*
 * Ties a pooled effect to one unit and gives it back when that unit dies or its present use ends.
 * The subscription is dropped in `OnDisable`, whichever way the effect goes.
 */
#include "combat/units/vfx_freeze.h"

#include "combat/units/unit.h"
#include "framework/core/extension_methods.h"
#include "framework/pool/pool_object.h"
#include "weapons/position_follower.h"

void VFXFreeze::OnCreate() {
  POComp = Object().GetComponent<PoolObject>();
  PFComp = Object().GetComponent<PositionFollower>();
}

void VFXFreeze::BeginPlay(Unit* InUnit, float InLifeTime) {
  MyUnit = InUnit;
  if (!InUnit) return;
  // The token belongs to this use of the unit. The reference alone would still be valid after the
  // unit went back to the pool and came out as another enemy.
  MyUnitsLife = InUnit->LifeToken();
  if (POComp) POComp->Lifetime = InLifeTime;
  if (PFComp) PFComp->BeginPlay(InUnit);
  ToggleSubsToUnit(true);
}

void VFXFreeze::EndPlay() { ExtensionMethods::CustomDestroy(Object()); }

void VFXFreeze::OnUpdate(float InDeltaTime) {
  // An enemy that was left behind or cleared away goes without dying.
  if (MyUnit && MyUnitsLife.IsCancelled()) EndPlay();
}

void VFXFreeze::ToggleSubsToUnit(bool bSubs) {
  if (MyUnit) MyUnit->EventOnUnitDead.Toggle(bSubs, this, &VFXFreeze::MyUnitOnEventOnUnitDead);
}
