#pragma once

#include "weapons/combat_bp_base.h"

class SpawnTriggerAttribMFWithCombines;

/// Falls from above one point of a circle around the instigator onto another, and explodes.
class Meteor : public CombatBPBase {
 public:
  /// From the first point to where it starts.
  host::Vec3 InitialPosOffset{0};
  /// Seconds in the air.
  float Duration = 1;
  float RadiusRangeAroundTheInstigator = 7;
  host::Ref<SpawnTriggerAttribMFWithCombines> SpawnOnDestroy;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;
  /// Explodes.
  void EndPlay();

  host::Vec3 GetAimPos(const Unit& InInstigator) const;
};
