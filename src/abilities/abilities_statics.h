#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "abilities/ability_data.h"

class Ability;

/// From an ability's id and level to its key, and to the ability itself.
namespace AbilitiesStatics {

std::string AbilityKey(std::string_view InUID, int InLevel);
std::string AbilityKey(const AbilityUIDLevelpair& InPair);
/// Empty without a row.
std::string AbilityKey(const AbilityData* InData);

/// Null for an empty id and, with an error logged, for a pair without a row.
std::unique_ptr<Ability> Implementation(const AbilityUIDLevelpair& InPair);

}  // namespace AbilitiesStatics
