/*
 * Takes the instigator's object at BeginPlay and copies its position on every update.
 */
#include "weapons/position_follower.h"

#include "combat/units/unit.h"

void PositionFollower::BeginPlay(Unit* InInstigator) {
  CombatBPBase::BeginPlay(InInstigator);
  if (InInstigator) FollowMe = &InInstigator->Object();
}

void PositionFollower::OnUpdate(float InDeltaTime) {
  if (FollowMe) Object().SetPosition(FollowMe->Position());
}
