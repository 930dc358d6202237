/*
 * Indexes the pickup rows by id after loading and answers limit and delay queries from that index,
 * with fallbacks that keep an unlisted pickup off the field.
 */
#include "combat/pickups/pickups_config.h"

#include <algorithm>

#include "host/core/fields.h"
#include "shell/config/table_index.h"

void PickupsConfig::PickupIDLimitDelayData::Describe(host::Fields& InFields) {
  InFields.Required("ID", ID);
  InFields("Limit", Limit);
  InFields("Delay", Delay);
}

void PickupsConfig::Describe(host::Fields& InFields) { InFields("Data", Data); }

void PickupsConfig::OnLoaded() {
  // The table holds pointers into Data, so Data must not grow or be reordered after loading.
  for (const PickupIDLimitDelayData& row : Data) IndexRow(*this, DataTable, row.ID, &row);
}

int PickupsConfig::GetSpawnLimit(std::string_view InPickupID) const {
  if (const PickupIDLimitDelayData* row = FindRow(DataTable, InPickupID)) return row->Limit;
  host::LogError("Unable to find spawn limit for pickup: {}", InPickupID);
  return 0;
}

float PickupsConfig::GetSpawnDelay(std::string_view InPickupID) const {
  // In seconds this is nearly 28 hours.
  constexpr float Never = 99999;
  if (const PickupIDLimitDelayData* row = FindRow(DataTable, InPickupID)) return row->Delay;
  host::LogError("Unable to find spawn delay for pickup: {}", InPickupID);
  return Never;
}
