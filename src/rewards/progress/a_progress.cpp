#include "rewards/progress/a_progress.h"

#include <algorithm>

#include "framework/core/saturate.h"
#include "framework/persistence/persistence.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "rewards/progress/progress_config_so.h"

void AProgress::Level::Describe(host::Fields& InFields) {
  InFields.Required("Required", Required);
  InFields("Reward", Reward);
}

void AProgress::Init(int InAmount) {
  CurrentInterval = Config ? Config->ProgressItem : Item();
  CurrentLevel = Config ? Config->GetLevel(InAmount).Level : -1;
  SetInterval(CurrentLevel);
  CurrentAmount = InAmount;
  if (Config && !Config->Key.empty()) {
    KeyProgress = Config->Key + "_Progress";
    KeyLevel = Config->Key + "_Level";
    KeyClaimedRewardIndex = Config->Key + "_RwdIndex";
  }
}

int AProgress::ReportProgress(int InDeltaProgress) {
  CurrentAmount = SaturatingAdd(CurrentAmount, InDeltaProgress);
  const ProgressConfigSO::Place place = Config ? Config->GetLevel(CurrentAmount) : ProgressConfigSO::Place();
  const int deltaLevel = SaturatingSubtract(place.Level, CurrentLevel);

  std::optional<std::vector<Item>> rewards;
  if (deltaLevel > 0) {
    CurrentInterval.Amount = place.CurrentRequired;
    CurrentInterval.MaxAmount = place.NextRequired;
    rewards = RewardsBetween(CurrentLevel, place.Level);
    CurrentLevel = place.Level;
  }
  EventOnProgressChange.Raise(CurrentInterval, CurrentAmount, CurrentLevel, deltaLevel, rewards);
  return deltaLevel;
}

void AProgress::SetLevel(int InNewLevel) {
  CurrentLevel = InNewLevel;
  if (!Config || !Config->GetExpValesForLevel(InNewLevel)) host::LogError("Something went wrong here!");
  SetInterval(InNewLevel);
}

void AProgress::ClaimReward(int InRewardIndex) { ClaimedReward = std::max(ClaimedReward, InRewardIndex); }

const Item* AProgress::GetReward(int InLevel) const { return Config ? Config->GetReward(InLevel) : nullptr; }

std::optional<std::vector<Item>> AProgress::GetUnclaimedRewards() const {
  if (ClaimedReward >= CurrentLevel) return std::nullopt;
  return RewardsBetween(ClaimedReward, CurrentLevel);
}

void AProgress::Save() const {
  if (!CheckSaveKeys()) return;
  Persistence::SaveEncrypted(KeyProgress, CurrentAmount);
  Persistence::SaveEncrypted(KeyLevel, CurrentLevel);
  Persistence::SaveEncrypted(KeyClaimedRewardIndex, ClaimedReward);
}

void AProgress::Load() {
  if (!CheckSaveKeys()) return;
  CurrentAmount = Persistence::GetEncrypted(KeyProgress, 0);
  CurrentLevel = Persistence::GetEncrypted(KeyLevel, 0);
  ClaimedReward = Persistence::GetEncrypted(KeyClaimedRewardIndex, -1);
  if (!Config || !Config->GetExpValesForLevel(CurrentLevel)) {
    host::LogError("Unable to initialize AProgress from save data!  Amount: {}  Level: {}  ClaimedReward: {}",
                   CurrentAmount, CurrentLevel, ClaimedReward);
  }
  SetInterval(CurrentLevel);
}

std::vector<Item> AProgress::RewardsBetween(int InAboveLevel, int InUpToLevel) const {
  std::vector<Item> rewards;
  const int lastLevel = Config ? static_cast<int>(Config->Levels.size()) - 1 : -1;
  for (int level = std::max(InAboveLevel + 1, 0); level <= std::min(InUpToLevel, lastLevel); ++level) {
    if (const Item* reward = GetReward(level)) rewards.push_back(*reward);
  }
  return rewards;
}

void AProgress::SetInterval(int InLevel) {
  const std::optional<host::Int2> bounds = Config ? Config->GetExpValesForLevel(InLevel) : std::nullopt;
  if (!bounds) return;
  CurrentInterval.Amount = bounds->x;
  CurrentInterval.MaxAmount = bounds->y;
}

bool AProgress::CheckSaveKeys() const {
  if (KeyProgress.empty() || KeyLevel.empty()) host::LogError("Empty save keys! Check progress config!");
  return !KeyProgress.empty() && !KeyLevel.empty();
}
