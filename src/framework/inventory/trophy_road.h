#pragma once

#include <optional>
#include <vector>

#include "framework/inventory/item.h"
#include "framework/inventory/trophy_road_config.h"
#include "host/core/event.h"
#include "host/core/math.h"

/// A track of levels over a progress count, whose rewards wait until they are claimed. It saves itself on every change.
class TrophyRoad {
 public:
  /// The level reached, and how many were gained.
  host::Event<int, int> EventOnTrophyRoadLevel;

  int CurrentLevel = 0;
  /// x: where this level starts; y: the progress count; z: where the next one starts.
  host::Int3 CurrentProgress{0};
  /// Levels, ascending.
  std::vector<int> UnclaimedReward;
  const TrophyRoadConfig* MyConfig = nullptr;
  /// Not saved: true for a road that found nothing readable to load, in the store or its backups.
  bool bStartedAnew = false;

  /// What is saved.
  void Describe(host::Fields& InFields);

  void Init(const TrophyRoadConfig* InConfig);
  /// Both give the number of levels gained.
  int UpdateProgress(int InDeltaItem);
  int SetProgress(int InNewProgress);
  /// For a road that had to start anew while its progress lives on elsewhere: every level that the progress has passed
  /// counts as claimed, so that no reward is paid twice.
  void PassClaimed(int InProgress);

  const Item* GetRewardItem(int InLevelIndex) const;
  /// An empty item stands for a level that has no reward.
  std::vector<Item> GetUnclaimedRewards() const;
  /// The reward for the caller to grant; none when the level is not waiting or has no reward.
  std::optional<Item> ClaimReward(int InLevelIndex);

  void Save() const;

 private:
  int OnProgressChange();
  void AddRewardIndex(int InLevelIndex);
};

namespace TrophyRoadStatics {

/// The saved road, or a new one when none is saved or it is not valid. None without a configuration.
std::optional<TrophyRoad> Load(const TrophyRoadConfig* InMyConfig);
std::optional<TrophyRoad> New(const TrophyRoadConfig* InMyConfig);
bool IsValid(const TrophyRoad& InRoad);
/// How far through its level a `CurrentProgress` is; not clamped.
float NormalizedProgress(const host::Int3& InData);

}  // namespace TrophyRoadStatics
