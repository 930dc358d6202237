#pragma once

#include "abilities/attributes/attribute_modifier.h"
#include "weapons/combat_bp_base.h"

class Trigger2DUnitsTracker;

/// Hops to the nearest enemy, strikes it, and goes on to whichever is nearest then: the same one, while it survives.
class ChainLightning : public CombatBPBase {
 public:
  int DefaultCharges = 3;
  int MaxCharges = 10;
  int ChargesPerLevel = 2;
  /// The seconds that one hop takes.
  float MoveSpeed = 0.25f;
  /// One strike.
  AttributeModifier BaseMF;

  int ChargesLeft = 0;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;
  void EndPlay();

  void InitForLevel(int InLevel);
  /// Spends a charge on a hop; with no aim, to the nearest unit in its own area.
  void Charge(Unit* InAim);

 private:
  void OnCreate() override;
  /// Spares a unit that has died since the hop began, or that has come back from its pool as another.
  void Strike(Unit* InAim);

  host::Ref<Trigger2DUnitsTracker> UTracker;
};
