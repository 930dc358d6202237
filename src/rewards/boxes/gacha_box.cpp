/*
 * Draws weighted rewards by comparing one roll with running totals. `InitBoxWithData` turns the
 * authored weights into those totals, and `GenerateReward` depends on their order.
 */
#include "rewards/boxes/gacha_box.h"

#include <algorithm>

#include "framework/core/extension_methods.h"
#include "framework/core/saturate.h"
#include "host/core/log.h"
#include "host/core/random.h"

void GachaBox::InitBoxWithData(const BoxData& InData) {
  UID = InData.BoxUID;
  TotalWeight = 0;
  InnerRewardList.clear();
  for (const GachaItem& entry : InData.RewardsList) {
    // Weights 10, 30 and 60 are kept as 10, 40 and 100. Saturating keeps a huge sum from wrapping
    // below zero.
    TotalWeight = SaturatingAdd(TotalWeight, entry.Weight);
    InnerRewardList.push_back({entry.Item, TotalWeight});
  }
}

std::vector<Item> GachaBox::OpenBox(int InAmount) const {
  std::vector<Item> rewards;
  for (int i = 0; i < InAmount; ++i) {
    if (std::optional<Item> reward = GenerateReward()) rewards.push_back(std::move(*reward));
  }
  return rewards;
}

std::optional<Item> GachaBox::GenerateReward() const {
  if (InnerRewardList.empty()) {
    host::LogError("Rewards are null!");
    return std::nullopt;
  }

  host::Random& random = host::Random::Get();
  // Rolls run from 0 to one below the total. With totals 10, 40 and 100, a roll of 25 picks the
  // second entry, the first whose total is above it.
  const int roll = random.Int(0, TotalWeight);
  const auto picked =
      std::ranges::find_if(InnerRewardList, [roll](const GachaItem& InEntry) { return InEntry.Weight > roll; });
  if (picked == InnerRewardList.end()) {
    host::LogError("Couldn't generate reward by weight!");
    return ExtensionMethods::Random(InnerRewardList).Item;
  }

  const Item& range = picked->Item;
  // The bound is exclusive, so 1 is added to let `MaxAmount` itself come up: 5 to 10 is drawn
  // below 11.
  return Item{range.Type, range.UID, random.Int(range.Amount, SaturatingAdd(range.MaxAmount, 1)), 0};
}

std::optional<std::vector<Item>> GachaBox::GetPossibleRewards() const {
  if (InnerRewardList.empty()) return std::nullopt;

  std::vector<Item> rewards;
  for (const GachaItem& entry : InnerRewardList) {
    Item* known = ExtensionMethods::GetFirstWithTypeUID(rewards, entry.Item);
    if (!known) {
      rewards.push_back(entry.Item);
      continue;
    }
    // Ranges of 1 to 5 and 3 to 10 for the same item become 1 to 10.
    known->Amount = std::min(known->Amount, entry.Item.Amount);
    known->MaxAmount = std::max(known->MaxAmount, entry.Item.MaxAmount);
  }
  return rewards;
}
