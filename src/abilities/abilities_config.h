#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "abilities/ability_data.h"
#include "abilities/effects/effect_data.h"
#include "host/core/containers.h"
#include "host/scene/asset.h"

/// The table of all ability levels and all effects.
///
///     { "AllAbilities": [...], "AllEffects": [...], "Files": ["config/abilities/gun.json"] }
class AbilitiesConfig : public host::Asset {
 public:
  /// Once loaded, these two also hold the rows of `Files`.
  std::vector<AbilityData> AllAbilities;
  std::vector<EffectData> AllEffects;
  /// Further tables of this same form, so that each ability can have a file of its own.
  std::vector<const AbilitiesConfig*> Files;

  void Describe(host::Fields& InFields) override;

  const AbilityData* GetAbilityData(std::string_view InUID, int InLevel) const;
  const EffectData* GetEffectData(std::string_view InUID) const;

 private:
  void OnLoaded() override;

  host::Map<std::string, const AbilityData*> AbilitiesTable;
  host::Map<std::string, const EffectData*> EffectsTable;
};
