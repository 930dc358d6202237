/*
 * Builds drawable boxes from a configuration and draws from them by id. `Init` must run first,
 * since every lookup searches the lists it fills. A multi-box is opened by drawing from each box
 * it names, through the same `OpenBox` as a single one.
 */
#include "rewards/boxes/gacha.h"

#include <algorithm>

#include "host/core/random.h"
#include "rewards/boxes/gacha_config_so.h"

void Gacha::Init(const GachaConfigSO* InConfig) {
  // Cleared before the null test, so that no boxes of an earlier configuration remain.
  GachaBoxes.clear();
  MultiBoxes.clear();
  if (!InConfig) return;

  for (const BoxData& data : InConfig->Boxes) GachaBoxes.emplace_back().InitBoxWithData(data);
  MultiBoxes = InConfig->MultiBoxes;
}

std::optional<std::vector<Item>> Gacha::OpenBox(std::string_view InBoxUID, int InAmount) const {
  const GachaBox* box = FindBox(InBoxUID);
  // An unknown box gives no list at all, while a known one asked for 0 draws gives an empty list.
  if (!box) return std::nullopt;
  return box->OpenBox(InAmount);
}

std::vector<Item> Gacha::OpenMultiBox(std::string_view InUID) const {
  std::vector<Item> rewards;
  const GachaMultiBox* multiBox = GetMultiBox(InUID);
  if (!multiBox) return rewards;

  for (const Item& entry : multiBox->GachaBoxes) {
    // The upper bound is exclusive: 1 and 3 give one or two draws.
    const int draws = host::Random::Get().Int(entry.Amount, entry.MaxAmount);
    if (std::optional<std::vector<Item>> opened = OpenBox(entry.UID, draws))
      rewards.insert(rewards.end(), opened->begin(), opened->end());
  }
  return rewards;
}

const GachaMultiBox* Gacha::GetMultiBox(std::string_view InUID) const {
  if (InUID.empty()) return nullptr;
  const auto found = std::ranges::find(MultiBoxes, InUID, &GachaMultiBox::UID);
  return found == MultiBoxes.end() ? nullptr : &*found;
}

std::optional<std::vector<Item>> Gacha::GetPossibleReward(std::string_view InBoxUID) const {
  const GachaBox* box = FindBox(InBoxUID);
  if (!box) return std::nullopt;
  return box->GetPossibleRewards();
}

const GachaBox* Gacha::FindBox(std::string_view InBoxUID) const {
  const auto found = std::ranges::find(GachaBoxes, InBoxUID, &GachaBox::UID);
  return found == GachaBoxes.end() ? nullptr : &*found;
}
