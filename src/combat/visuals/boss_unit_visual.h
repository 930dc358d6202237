#pragma once

#include "combat/visuals/unit_visual_with_multiple_muzzles.h"

class BlinkOnDamage;

/// The model of a boss. It blinks when hit, and keeps its unit out of the pool until its death animation is over.
class BossUnitVisual : public UnitVisualWithMultipleMuzzles {
 public:
  host::Ref<BlinkOnDamage> Blink;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(Unit& InUnit) override;
  void EndPlay() override;

  void DieRoutine() { SetAnimationTrigger("Die"); }
  /// For the death animation to call.
  void OnDeathComplete();
};
