/*
 * Indexes the unit rows by UID once they are loaded and answers Get from that index, with null for
 * an unknown UID.
 */
#include "shell/config/units_config.h"

#include "host/core/fields.h"
#include "shell/config/table_index.h"

void UnitsConfig::Describe(host::Fields& InFields) { InFields("Data", Data); }

void UnitsConfig::OnLoaded() {
  for (const UnitData& row : Data) IndexRow(*this, UnitsTable, row.UID, &row);
}

const UnitData* UnitsConfig::Get(std::string_view InUnitUID) const { return FindRow(UnitsTable, InUnitUID); }
