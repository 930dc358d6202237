/*
 * Reads the upgrade table and prices an upgrade item by its level. OnLoaded indexes the rows of
 * Data by ItemUID, and GetValueCost finds the item's row there and evaluates both of its functions
 * at the item's amount.
 */
#include "shell/config/lobby_upgrades_config.h"

#include "host/core/fields.h"
#include "shell/config/table_index.h"
#include "shell/constants.h"

void LobbyUpgradesConfig::ItemUpProgress::Describe(host::Fields& InFields) {
  InFields.Required("ItemUID", ItemUID);
  InFields("Func", Func);
  InFields("UpCost", UpCost);
}

void LobbyUpgradesConfig::Describe(host::Fields& InFields) { InFields("Data", Data); }

void LobbyUpgradesConfig::OnLoaded() {
  // The index keeps pointers into Data, so Data must not be resized or reassigned afterwards.
  for (const ItemUpProgress& row : Data) IndexRow(*this, DataTable, row.ItemUID, &row);
}

std::optional<LobbyUpgradesConfig::ValueCost> LobbyUpgradesConfig::GetValueCost(const Item* InItem) const {
  const bool bUpgrade = InItem && InItem->Type == Constants::Inventory::Type_Upgrade;
  const ItemUpProgress* row = bUpgrade ? FindRow(DataTable, InItem->UID) : nullptr;
  if (!row) {
    host::LogError("Something went wrong here!");
    return std::nullopt;
  }
  const auto level = static_cast<float>(InItem->Amount);
  return ValueCost{row->Func.Value(level), row->UpCost.Value(level)};
}
