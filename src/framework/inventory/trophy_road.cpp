/*
 * Turns a progress count into levels and queues a reward for each level gained. Changes to the
 * count end in OnProgressChange, which levels up, raises the event and saves. Load and New hand a
 * road its configuration through Init; without one it neither levels up nor saves. ClaimReward
 * takes a level off the queue and leaves the granting to its caller.
 */
#include "framework/inventory/trophy_road.h"

#include <algorithm>

#include "framework/core/saturate.h"
#include "framework/persistence/persistence.h"
#include "host/core/log.h"

// A saved road without one of these is damaged: read without its level, say, it would pay every level again.
void TrophyRoad::Describe(host::Fields& InFields) {
  InFields.Required("CurrentLevel", CurrentLevel);
  InFields.Required("CurrentProgress", CurrentProgress);
  InFields.Required("UnclaimedReward", UnclaimedReward);
}

void TrophyRoad::Init(const TrophyRoadConfig* InConfig) {
  MyConfig = InConfig;
  OnProgressChange();
}

int TrophyRoad::UpdateProgress(int InDeltaItem) { return SetProgress(SaturatingAdd(CurrentProgress.y, InDeltaItem)); }

int TrophyRoad::SetProgress(int InNewProgress) {
  CurrentProgress.y = InNewProgress;
  return OnProgressChange();
}

void TrophyRoad::PassClaimed(int InProgress) {
  // Must come before the clearing: it queues the levels passed, which are then dropped. The second
  // save replaces the one that still listed them.
  SetProgress(InProgress);
  UnclaimedReward.clear();
  Save();
}

const Item* TrophyRoad::GetRewardItem(int InLevelIndex) const {
  return MyConfig ? MyConfig->GetRewardForLevel(InLevelIndex) : nullptr;
}

std::vector<Item> TrophyRoad::GetUnclaimedRewards() const {
  std::vector<Item> rewards;
  for (const int level : UnclaimedReward) {
    const Item* reward = GetRewardItem(level);
    rewards.push_back(reward ? *reward : Item());
  }
  return rewards;
}

std::optional<Item> TrophyRoad::ClaimReward(int InLevelIndex) {
  if (std::erase(UnclaimedReward, InLevelIndex) == 0) return std::nullopt;

  const Item* reward = GetRewardItem(InLevelIndex);
  if (!reward) return std::nullopt;
  // Saved before the item is handed out, so a reload does not offer it again.
  Save();
  return *reward;
}

void TrophyRoad::Save() const {
  if (MyConfig) Persistence::SaveEncrypted(MyConfig->SaveKey, *this);
}

int TrophyRoad::OnProgressChange() {
  if (!MyConfig) return 0;

  int gained = 0;
  const std::optional<float> root = MyConfig->Requirements.GetPositiveRootFor(static_cast<float>(CurrentProgress.y));
  // Below the next threshold nothing is recomputed, so a falling count does not lower the level.
  // With requirements of 10x² and a count of 45 the root is about 2.12: from level 0, levels 1 and
  // 2 are queued, two are gained, and the bounds become 40 and 90.
  if (root && CurrentProgress.y >= CurrentProgress.z) {
    const int reached = host::FloorToInt(*root);
    for (int level = CurrentLevel; level < reached; ++level) AddRewardIndex(level + 1);
    gained = SaturatingSubtract(reached, CurrentLevel);
    CurrentLevel = reached;

    const host::Int2 bounds = MyConfig->GetLevelBounds(CurrentLevel);
    CurrentProgress.x = bounds.x;
    CurrentProgress.z = bounds.y;
    EventOnTrophyRoadLevel.Raise(CurrentLevel, gained);
  }
  Save();
  return gained;
}

void TrophyRoad::AddRewardIndex(int InLevelIndex) {
  // Keeps the list ascending and without duplicates: adding 2 to [1, 3] gives [1, 2, 3], and
  // adding it again changes nothing.
  const auto place = std::ranges::lower_bound(UnclaimedReward, InLevelIndex);
  if (place == UnclaimedReward.end() || *place != InLevelIndex) UnclaimedReward.insert(place, InLevelIndex);
}

std::optional<TrophyRoad> TrophyRoadStatics::Load(const TrophyRoadConfig* InMyConfig) {
  if (!InMyConfig) {
    host::LogError("Something went wrong!");
    return std::nullopt;
  }

  auto road = Persistence::GetEncrypted<std::optional<TrophyRoad>>(InMyConfig->SaveKey);
  // New saves through Init, so the fresh road goes to the same key at once.
  if (!road || !IsValid(*road)) return New(InMyConfig);
  road->Init(InMyConfig);
  return road;
}

std::optional<TrophyRoad> TrophyRoadStatics::New(const TrophyRoadConfig* InMyConfig) {
  if (!InMyConfig) {
    host::LogError("Unable to init Trophy road! Please fix it!");
    return std::nullopt;
  }

  TrophyRoad road;
  road.bStartedAnew = true;
  const host::Int2 bounds = InMyConfig->GetLevelBounds(0);
  road.CurrentProgress = {bounds.x, 0, bounds.y};
  road.Init(InMyConfig);
  return road;
}

bool TrophyRoadStatics::IsValid(const TrophyRoad& InRoad) {
  return InRoad.CurrentLevel >= 0 && InRoad.CurrentProgress.x >= 0 && InRoad.CurrentProgress.z >= 0;
}

float TrophyRoadStatics::NormalizedProgress(const host::Int3& InData) {
  if (InData.x == InData.z) return 0;
  // In double, so that distant int bounds cannot overflow: {10, 25, 40} gives 15 / 30 = 0.5.
  const double start = InData.x;
  return static_cast<float>((InData.y - start) / (InData.z - start));
}
