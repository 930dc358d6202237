/*
 * Binds the field names of ability rows and of id-level pairs to their members. A pair prints as
 * its table key, so a logged pair shows the key that was looked up.
 */
#include "abilities/ability_data.h"

#include "abilities/abilities_statics.h"
#include "host/core/fields.h"

void AbilityData::Describe(host::Fields& InFields) {
  InFields.Required("UID", UID);
  InFields("Level", Level);
  InFields("Type", Type);
  InFields("ImplementationUID", ImplementationUID);
  InFields("Cooldown", Cooldown);
  InFields("Effects", Effects);
}

void AbilityUIDLevelpair::Describe(host::Fields& InFields) {
  InFields("AbilityUID", AbilityUID);
  InFields("Level", Level);
}

std::string AbilityUIDLevelpair::ToString() const { return AbilitiesStatics::AbilityKey(*this); }
