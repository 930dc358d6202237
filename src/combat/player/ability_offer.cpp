// The player controller's draws: which ability levels a level-up, the chest or luck may bring.

#include <algorithm>

#include "abilities/combat_ability_system.h"
#include "combat/player/combat_player_controller.h"
#include "combat/player/player_unit.h"
#include "host/core/random.h"
#include "shell/config/configs.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"

using EType = AbilityData::EType;

namespace {

// The types that take up slots. openTypes starts as a copy, because a full type is erased from it
// while this list is being walked.
constexpr EType SlotTypes[] = {EType::A, EType::B};

}  // namespace

// Collects candidate keys in two ways: a full type gives only upgrades of what is owned, an open
// type the next level of each unlocked ability. With a limit of 8, four owned of type A and two of
// type B, A gives at most four upgrade keys and B goes through GetAvailableAbilities. The result
// can be shorter than InAmount, or empty.
std::vector<AbilityUIDLevelpair> CombatPlayerController::GetAbilitiesToSelect(
    int InAmount, bool bIgnoreLimits, const std::vector<std::string>& InExcept) const {
  constexpr int NoLimit = 999;
  const Configs& configs = Configs::I();

  std::vector<EType> openTypes(std::begin(SlotTypes), std::end(SlotTypes));
  std::vector<std::string> candidates;
  for (const EType type : SlotTypes) {
    std::ranges::move(CheckSelectedAbilitiesByType(type, bIgnoreLimits ? NoLimit : AbilitiesSlotsLimit / 2, openTypes),
                      std::back_inserter(candidates));
  }

  // Exclusions apply to the open types; the upgrades of a full type are already among the
  // candidates.
  std::vector<std::string> excluded = InExcept;
  if (const UnitData* hero = configs.Units->Get(MyUnit->ID))
    std::ranges::copy(hero->ForbiddenAbilities, std::back_inserter(excluded));
  for (const EType type : openTypes) {
    for (const AbilityUIDLevelpair& pair : GetAvailableAbilities(type, excluded)) candidates.push_back(pair.ToString());
  }

  std::vector<AbilityUIDLevelpair> offer;
  for (const std::string& key : configs.AbilitiesSelection->GetAbilities(std::move(candidates), InAmount)) {
    offer.push_back(QUAXStatics::AsUIDAndLevel(key));
  }
  return offer;
}

// Below the limit it returns nothing and leaves the type allowed. At the limit the type is erased
// even if no upgrade exists, so a full set at top level adds no candidates.
std::vector<std::string> CombatPlayerController::CheckSelectedAbilitiesByType(
    EType InType, int InTypeLimit, std::vector<EType>& InOutAllowedTypes) const {
  const std::vector<AbilityUIDLevelpair> owned = MyAbilitySystem->GetAbilities({InType});
  if (std::ssize(owned) < InTypeLimit) return {};

  std::erase(InOutAllowedTypes, InType);
  std::vector<std::string> upgrades;
  for (const AbilityUIDLevelpair& pair : owned) {
    const AbilityUIDLevelpair next{pair.AbilityUID, pair.Level + 1};
    if (QUAXStatics::AbilityExists(next)) upgrades.push_back(next.ToString());
  }
  return upgrades;
}

std::vector<AbilityUIDLevelpair> CombatPlayerController::GetAvailableAbilities(
    EType InType, const std::vector<std::string>& InExcept) const {
  std::vector<AbilityUIDLevelpair> available;
  for (const Item& unlocked : TheGameMode::Profile()->GetAbilityItems()) {
    if (std::ranges::count(InExcept, unlocked.UID) > 0) continue;
    const int next = MyAbilitySystem->GetAbilityLevel(unlocked.UID) + 1;
    // No row means no such level, so an ability at its top level drops out.
    const AbilityData* row = Configs::I().Abilities->GetAbilityData(unlocked.UID, next);
    if (row && (InType == EType::ALL || row->Type == InType)) available.push_back({unlocked.UID, next});
  }
  return available;
}

std::vector<AbilityUIDLevelpair> CombatPlayerController::GetBonusAbilities() const {
  constexpr int ChestSize = 3;
  constexpr int MaxRounds = 10;

  std::vector<AbilityUIDLevelpair> owned;
  for (const EType type : SlotTypes) {
    std::ranges::move(MyAbilitySystem->GetAbilities({type}, AbilitiesSlotsLimit / 2), std::back_inserter(owned));
  }

  std::vector<AbilityUIDLevelpair> chest;
  // Each round removes the drawn ability, upgradable or not, so the loop also ends when owned runs
  // out.
  for (int round = 0; std::ssize(chest) < ChestSize && !owned.empty(); ++round) {
    if (round == MaxRounds) {
      host::LogError("LoopBreaker case!");
      break;
    }
    const auto drawn = owned.begin() + host::Random::Get().Int(0, static_cast<int>(owned.size()));
    // Built before the erase, which invalidates drawn.
    const AbilityUIDLevelpair upgrade{drawn->AbilityUID, drawn->Level + 1};
    owned.erase(drawn);
    if (QUAXStatics::AbilityExists(upgrade)) chest.push_back(upgrade);
  }

  // With three upgrades in the chest this asks for 0 and adds nothing.
  std::ranges::move(GetAbilitiesToSelect(ChestSize - static_cast<int>(chest.size())), std::back_inserter(chest));
  return chest;
}
