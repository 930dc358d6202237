#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/inventory/item.h"
#include "host/core/event.h"

class ProgressConfigSO;

/// A count that climbs through the levels of a configuration, each with the count at which it starts and a reward,
/// and the highest level whose reward was claimed. It keeps them as three saved numbers.
class AProgress {
 public:
  /// One step of the climb.
  struct Level {
    /// The count at which the level starts.
    int Required = 0;
    std::optional<Item> Reward;

    void Describe(host::Fields& InFields);
  };

  /// The interval, the count, the level, the levels gained (below zero when the count went down) and the rewards of
  /// the levels gained: none when no level was.
  using OnProgressChange = host::Event<const Item&, int, int, int, const std::optional<std::vector<Item>>&>;

  OnProgressChange EventOnProgressChange;

  /// The configuration's progress item, with the count at which this level starts as `Amount` and that of the next
  /// as `MaxAmount`.
  Item CurrentInterval;
  int CurrentAmount = 0;
  int CurrentLevel = 0;
  /// -1 when none was claimed.
  int ClaimedReward = -1;
  const ProgressConfigSO* Config = nullptr;

  explicit AProgress(const ProgressConfigSO* InConfig = nullptr) : Config(InConfig) {}

  /// Sets the count and its level. The claimed reward stays as it is.
  void Init(int InAmount);
  /// Gives the number of levels gained. A level is never lost here.
  int ReportProgress(int InDeltaProgress);
  /// The level is set even when it has no next level to give its interval.
  void SetLevel(int InNewLevel);
  /// Only a higher level counts.
  void ClaimReward(int InRewardIndex);

  const Item* GetReward(int InLevel) const;
  /// The rewards of the levels above the one claimed, up to and including the one reached; none when nothing is
  /// waiting. Levels without a reward are left out.
  std::optional<std::vector<Item>> GetUnclaimedRewards() const;

  void Save() const;
  void Load();

 private:
  /// The rewards of the levels above the first, up to and including the second.
  std::vector<Item> RewardsBetween(int InAboveLevel, int InUpToLevel) const;
  void SetInterval(int InLevel);
  /// Logs when they are missing.
  bool CheckSaveKeys() const;

  std::string KeyProgress;
  std::string KeyLevel;
  std::string KeyClaimedRewardIndex;
};
