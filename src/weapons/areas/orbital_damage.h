#pragma once

#include "weapons/position_follower.h"

class Trigger2DAttributeModifier;

/// The pivot of something that circles the instigator. The template holds the damage out on an arm and turns it; each
/// new orbiter spreads all the pivots evenly.
class OrbitalDamage : public PositionFollower {
 public:
  host::Ref<Trigger2DAttributeModifier> AModifier;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;

  /// Degrees.
  static float GetZAngleLocalRotation(int InIndex, int InTotalAmount);

 private:
  void SpreadOrbiters();
  /// Draws for a critical hit anew every second.
  host::Task OrbitalTickTask();

  host::Task Refreshing;
};
