#pragma once

#include <memory>

#include "abilities/effects/effect.h"

/// Builds the kind of effect that a row names.
namespace EffectsFactory {

/// Null, with an error logged, without a row or for an unknown kind.
std::shared_ptr<Effect> GetImplementation(const EffectData* InData);
/// For the row of that key in the ability table.
std::shared_ptr<Effect> GetImplementation(std::string_view InEffectUID);

}  // namespace EffectsFactory
