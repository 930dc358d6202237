#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/inventory/item.h"
#include "rewards/boxes/gacha_data.h"

/// A box ready to draw from: each reward is picked in proportion to its weight, with an amount from its range.
class GachaBox {
 public:
  std::string UID;

  void InitBoxWithData(const BoxData& InData);

  /// That many draws; nothing for fewer than 1.
  std::vector<Item> OpenBox(int InAmount) const;
  /// None for a box without rewards.
  std::optional<Item> GenerateReward() const;
  /// Each reward once, with the widest range of amounts that the box gives of it. None for a box without rewards.
  std::optional<std::vector<Item>> GetPossibleRewards() const;

 private:
  int TotalWeight = 0;
  /// The authored rewards, in order, each with the running total of the weights up to and including its own.
  std::vector<GachaItem> InnerRewardList;
};
