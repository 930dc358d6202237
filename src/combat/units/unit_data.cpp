/*
 * Binds a unit row's fields to their names in the data; only `UID` is required.
 */
#include "combat/units/unit_data.h"

#include "host/core/fields.h"

void UnitData::Describe(host::Fields& InFields) {
  InFields.Required("UID", UID);
  InFields("Attributes", Attributes);
  InFields("InitialAbilities", InitialAbilities);
  InFields("ForbiddenAbilities", ForbiddenAbilities);
}
