#pragma once

#include <string_view>

#include "abilities/ability.h"
#include "host/core/math.h"

/// Fires only while its owner knows of a living enemy.
class Ability_EnemyRequred : public Ability {
 public:
  using Ability::Ability;

  bool AreActivationConditionsMet() override;
};

/// Fires only while that enemy is within the owner's RANGE, which it makes visible.
class Ability_EnemyAndRangeRequired : public Ability_EnemyRequred {
 public:
  using Ability_EnemyRequred::Ability_EnemyRequred;

  void OnAdd(Unit& InUnit) override;
  bool AreActivationConditionsMet() override;
};

/// A ranged ability with a model of its own on the hero.
class Ability_Gun : public Ability_EnemyAndRangeRequired {
 public:
  using Ability_EnemyAndRangeRequired::Ability_EnemyAndRangeRequired;

  /// Whether that level of the gun mounts a model of its own on the hero.
  static bool MountsModel(std::string_view InUID, int InLevel);

  void OnAdd(Unit& InUnit) override;
  bool Activate(EffectsController& InEffects) override;

 private:
  bool bPlayMuzzleAnimation = false;
};

/// Fires only while its owner is being steered.
class Ability_MoveRequired : public Ability {
 public:
  using Ability::Ability;

  bool AreActivationConditionsMet() override { return IsOwnerSteered(); }

 protected:
  bool IsOwnerSteered() const;
};

/// Fires once its owner has come far enough since the last time.
class Ability_MoveDistanceRequired : public Ability_MoveRequired {
 public:
  using Ability_MoveRequired::Ability_MoveRequired;

  void OnAdd(Unit& InUnit) override;
  void Tick(float InStep) override;
  bool AreActivationConditionsMet() override;

 private:
  static constexpr float minTraveledDistanceRequired = 1.5f;

  float moveDistance = 0;
  host::Vec2 prevPosition{0};
};

/// Never fires: granting it grants one more ability, whether or not there is a slot for it.
class Ability_Luck : public Ability {
 public:
  using Ability::Ability;

  void OnAdd(Unit& InUnit) override;
  bool AreActivationConditionsMet() override { return false; }
};
