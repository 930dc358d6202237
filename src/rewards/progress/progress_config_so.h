#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/inventory/item.h"
#include "host/core/math.h"
#include "host/scene/asset.h"
#include "rewards/progress/a_progress.h"

/// The levels of a progress, and where it is saved.
class ProgressConfigSO : public host::Asset {
 public:
  /// The count at which a level starts when there is no next level.
  static constexpr int NoNextLevel = 999999999;

  /// Where a count stands.
  struct Place {
    /// -1 below the first level.
    int Level = -1;
    /// The count at which that level starts, and that at which the next one does.
    int CurrentRequired = 0;
    int NextRequired = NoNextLevel;
  };

  /// The base of the save keys.
  std::string Key;
  /// Whose type and id the progress interval carries.
  Item ProgressItem;
  /// In ascending order of `Required`.
  std::vector<AProgress::Level> Levels;

  void Describe(host::Fields& InFields) override;

  Place GetLevel(int InCurrentProgress) const;
  /// The count at which the level starts (x) and that at which the next one does (y); none below the first level or
  /// at the last.
  std::optional<host::Int2> GetExpValesForLevel(int InLevel) const;
  /// Null outside the list, or for a level without a reward.
  const Item* GetReward(int InLevelIndex) const;
};
