#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/ability.h"
#include "abilities/unit_set.h"

/// The abilities that one side owns, one level of each.
class AbilitiesController {
 public:
  /// Those with a cooldown, in the order of their granting.
  std::vector<Ability*> TickingAbilities;

  AbilitiesController(const UnitSet& InUnits, EffectsController& InEffects)
      : MyUnits(InUnits), EController(InEffects) {}

  /// Replaces the owned level, and tries the new one at once. False for a pair that the table lacks.
  bool AddAbility(const AbilityUIDLevelpair& InPair);

  bool HasAbility(std::string_view InUID) const { return GetAbility(InUID) != nullptr; }
  Ability* GetAbility(std::string_view InUID) const;
  /// -1 when it is not owned.
  int GetAbilityLevel(std::string_view InUID) const;
  int GetCummulativeAbilitiesLevel() const;
  /// In the order of their first granting: a new level keeps its ability's place. No types means all, and so does a
  /// limit of 0 or less.
  std::vector<AbilityUIDLevelpair> GetAbilities(const std::vector<AbilityData::EType>& InTypes, int InLimit) const;

  void Tick(float InStep);
  /// Queues the removal of every persistent effect. The abilities stay owned.
  void EndPlay();

 private:
  /// Takes the owned level off. Its entry stays until the new level takes it, so that the owned keep their order.
  void RemoveAbility_Internal(const std::string& InUID);
  void AddAbility_Internal(std::shared_ptr<Ability> InAbility);

  /// Shared with the call that is granting one, since that may lead to a further grant.
  host::Map<std::string, std::shared_ptr<Ability>> AllAbilities;
  const UnitSet& MyUnits;
  EffectsController& EController;
};
