/*
 * Reads ability and effect rows, folds the rows of the listed files into its own lists, then
 * indexes both lists by key. The lookups go only through those indexes, so they find rows only
 * after OnLoaded has run.
 */
#include "abilities/abilities_config.h"

#include "abilities/abilities_statics.h"
#include "host/core/fields.h"
#include "shell/config/table_index.h"

void AbilitiesConfig::Describe(host::Fields& InFields) {
  InFields("AllAbilities", AllAbilities);
  InFields("AllEffects", AllEffects);
  InFields("Files", Files);
}

void AbilitiesConfig::OnLoaded() {
  for (const AbilitiesConfig* file : Files) {
    if (!file) continue;
    AllAbilities.insert(AllAbilities.end(), file->AllAbilities.begin(), file->AllAbilities.end());
    AllEffects.insert(AllEffects.end(), file->AllEffects.begin(), file->AllEffects.end());
  }
  // The indexes keep pointers into the two vectors, so every append must come first: a vector that
  // grows later would move its rows and leave the pointers dangling.
  for (const EffectData& row : AllEffects) IndexRow(*this, EffectsTable, row.UID, &row);
  for (const AbilityData& row : AllAbilities) IndexRow(*this, AbilitiesTable, AbilitiesStatics::AbilityKey(&row), &row);
}

const AbilityData* AbilitiesConfig::GetAbilityData(std::string_view InUID, int InLevel) const {
  return FindRow(AbilitiesTable, AbilitiesStatics::AbilityKey(InUID, InLevel));
}

const EffectData* AbilitiesConfig::GetEffectData(std::string_view InUID) const { return FindRow(EffectsTable, InUID); }
