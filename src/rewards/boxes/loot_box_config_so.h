#pragma once

#include <string_view>
#include <vector>

#include "host/scene/asset.h"
#include "rewards/boxes/f_loot_box.h"

class GachaConfigSO;

/// The kinds of loot boxes, the player's row of slots and the gacha tables behind them.
class LootBoxConfigSO : public host::Asset {
 public:
  /// The start of the id of every supply box.
  static constexpr std::string_view SupplyBoxPrefix = "SUPPLY";

  /// One entry per slot: without an id for the boxes that the player receives, with a supply box's id for a supply
  /// slot, or with another id for a slot that always holds a box of that kind.
  FLootBoxStore StoreSettings;
  std::vector<FLootBox> LootBoxes;
  const GachaConfigSO* GACHAData = nullptr;

  void Describe(host::Fields& InFields) override;

  /// The first kind of that id in any letter case; null for an empty id.
  const FLootBox* GetBox(std::string_view InUID) const;
};
