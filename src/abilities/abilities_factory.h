#pragma once

#include <memory>

#include "abilities/ability.h"

/// Builds the kind of ability that a row names.
namespace AbilitiesFactory {

/// Null, with an error logged, without a row or for an unknown kind.
std::unique_ptr<Ability> GetImplementation(const AbilityData* InData);

}  // namespace AbilitiesFactory
