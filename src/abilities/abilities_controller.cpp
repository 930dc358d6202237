/*
 * Grants abilities to a side, advances them and takes their effects off. A grant builds the new
 * ability, retires the owned level, then stores, attaches and activates the new one. AllAbilities
 * shares ownership by id, while TickingAbilities holds bare pointers to the same objects, so a
 * pointer must leave that list before its entry is overwritten.
 */
#include "abilities/abilities_controller.h"

#include <algorithm>

#include "abilities/abilities_statics.h"
#include "combat/units/unit.h"
#include "host/core/log.h"

bool AbilitiesController::AddAbility(const AbilityUIDLevelpair& InPair) {
  std::unique_ptr<Ability> ability = AbilitiesStatics::Implementation(InPair);
  if (!ability) {
    host::LogError("Unable to find Ability Implementation: {}", InPair.ToString());
    return false;
  }
  // Comes after the build has succeeded, so a pair without a row leaves the owned level untouched.
  RemoveAbility_Internal(ability->UID());
  AddAbility_Internal(std::move(ability));
  return true;
}

void AbilitiesController::RemoveAbility_Internal(const std::string& InUID) {
  Ability* ability = GetAbility(InUID);
  if (!ability) return;
  std::erase(TickingAbilities, ability);
  ability->OnRemove(EController);
}

void AbilitiesController::AddAbility_Internal(std::shared_ptr<Ability> InAbility) {
  if (InAbility->bTickingAbility()) TickingAbilities.push_back(InAbility.get());
  AllAbilities[InAbility->UID()] = InAbility;  // In the place of the level it replaces.
  // Loops over a copy of the set, so a change to the side's units during OnAdd cannot upset the
  // iteration.
  for (Unit* unit : UnitSet(MyUnits)) {
    if (unit) InAbility->OnAdd(*unit);
  }
  // Must follow OnAdd, which sets the owner that many activation conditions read.
  InAbility->Activate(EController);
}

Ability* AbilitiesController::GetAbility(std::string_view InUID) const {
  const std::shared_ptr<Ability>* ability = host::FindIn(AllAbilities, InUID);
  return ability ? ability->get() : nullptr;
}

int AbilitiesController::GetAbilityLevel(std::string_view InUID) const {
  const Ability* ability = GetAbility(InUID);
  // Levels start at 0, so 0 could not stand for an ability that is not owned.
  return ability ? ability->Level() : -1;
}

int AbilitiesController::GetCummulativeAbilitiesLevel() const {
  int sum = 0;
  for (const auto& [uid, ability] : AllAbilities) sum += ability->Level();
  return sum;
}

std::vector<AbilityUIDLevelpair> AbilitiesController::GetAbilities(const std::vector<AbilityData::EType>& InTypes,
                                                                   int InLimit) const {
  std::vector<AbilityUIDLevelpair> pairs;
  for (const auto& [uid, ability] : AllAbilities) {
    if (InTypes.empty() || std::ranges::count(InTypes, ability->Type()) > 0) pairs.push_back({uid, ability->Level()});
    // Checked after the push, so a limit of 1 stops right after the first match.
    if (InLimit > 0 && std::ssize(pairs) >= InLimit) break;
  }
  return pairs;
}

void AbilitiesController::Tick(float InStep) {
  for (Ability* ability : TickingAbilities) ability->Tick(InStep);
}

void AbilitiesController::EndPlay() {
  for (const auto& [uid, ability] : AllAbilities) ability->OnRemove(EController);
}
