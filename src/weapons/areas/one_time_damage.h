#pragma once

#include "weapons/combat_bp_base.h"

class Trigger2DAttributeModifier;

/// One blow to everything in its area, for as long as its pool lifetime lasts.
class OneTimeDamage : public CombatBPBase {
 public:
  host::Ref<Trigger2DAttributeModifier> AM;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;
};

/// The same blow at the instigator's muzzle. It stays where it was spawned when that weapon is not mounted.
class MuzzleDamage : public OneTimeDamage {
 public:
  void BeginPlay(Unit* InInstigator) override;
};
