#include "rewards/boxes/f_loot_box.h"

#include "host/core/fields.h"
#include "rewards/boxes/loot_box_config_so.h"

void FLootBox::Describe(host::Fields& InFields) {
  InFields("UID", UID);
  InFields("OpenConditions", OpenConditions);
  InFields("GACHAuid", GACHAuid);

  int state = static_cast<int>(State);
  InFields("State", state);
  if (state < static_cast<int>(EState::NONE) || state > static_cast<int>(EState::READY_TO_OPEN))
    return InFields.Fail("expected a state from 0 to 4");
  State = static_cast<EState>(state);

  InFields("TimeLabel", TimeLabel);
  InFields("RewardAmount", RewardAmount);
}

bool FLootBox::IsSupply() const { return UID.starts_with(LootBoxConfigSO::SupplyBoxPrefix); }

void FLootBoxStore::Describe(host::Fields& InFields) {
  InFields("Slots", Slots);
  InFields("SimultaneousOpeningBoxesCount", SimultaneousOpeningBoxesCount);
}
