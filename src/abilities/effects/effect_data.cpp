/*
 * Maps an effect row's fields by name; only the key and the implementation are required.
 */
#include "abilities/effects/effect_data.h"

#include "host/core/fields.h"

void EffectData::Describe(host::Fields& InFields) {
  InFields.Required("UID", UID);
  InFields("Type", Type);
  InFields.Required("ImplementationUID", ImplementationUID);
  InFields("Duration", Duration);
  InFields("FData", FData);
  InFields("SData", SData);
}
