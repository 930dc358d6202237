#pragma once

#include <string>
#include <vector>

#include "framework/inventory/item.h"
#include "framework/inventory/quadratic_function.h"
#include "host/core/math.h"
#include "host/scene/asset.h"

/// What each level of a trophy road takes and pays.
class TrophyRoadConfig : public host::Asset {
 public:
  std::string SaveKey;
  /// By level. That of level 0 is never paid.
  std::vector<Item> Rewards;
  /// The progress that it takes to reach a level.
  QuadraticFunction Requirements;

  void Describe(host::Fields& InFields) override;

  const Item* GetRewardForLevel(int InLevelIndex) const;
  /// The progress at which the level starts (x) and ends (y).
  host::Int2 GetLevelBounds(int InLevel) const;
  /// The `TrophyRoad::CurrentProgress` of a road that has just reached the level.
  host::Int3 GetLevelBoundsVec3(int InLevel) const;
};
