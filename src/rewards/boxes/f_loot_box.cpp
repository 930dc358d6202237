/*
 * Describes a box and the row of slots, and tells supply boxes by their id.
 */
#include "rewards/boxes/f_loot_box.h"

#include "host/core/fields.h"
#include "rewards/boxes/loot_box_config_so.h"
#include "rewards/saved_as_number.h"

void FLootBox::Describe(host::Fields& InFields) {
  InFields("UID", UID);
  InFields("OpenConditions", OpenConditions);
  InFields("GACHAuid", GACHAuid);
  // Renumbering `EState` would change what existing saves mean.
  SavedAsNumber<EState> state{State};
  InFields("State", state);
  InFields("TimeLabel", TimeLabel);
  InFields("RewardAmount", RewardAmount);
}

// Letter case counts here, unlike in `LootBoxConfigSO::GetBox`: "SUPPLY_1" passes, "supply_1" does
// not.
bool FLootBox::IsSupply() const { return UID.starts_with(LootBoxConfigSO::SupplyBoxPrefix); }

void FLootBoxStore::Describe(host::Fields& InFields) {
  InFields("Slots", Slots);
  InFields("SimultaneousOpeningBoxesCount", SimultaneousOpeningBoxesCount);
}
