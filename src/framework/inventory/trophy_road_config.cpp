/*
 * Reads a road's settings and derives the bounds of its levels from the requirement curve.
 */
#include "framework/inventory/trophy_road_config.h"

#include "host/core/fields.h"

void TrophyRoadConfig::Describe(host::Fields& InFields) {
  InFields.Required("SaveKey", SaveKey);
  InFields("Rewards", Rewards);
  InFields.Required("Requirements", Requirements);
}

const Item* TrophyRoadConfig::GetRewardForLevel(int InLevelIndex) const {
  // The pointer leads into Rewards, so it holds only while that vector is unchanged.
  return InLevelIndex >= 0 && InLevelIndex < std::ssize(Rewards) ? &Rewards[InLevelIndex] : nullptr;
}

host::Int2 TrophyRoadConfig::GetLevelBounds(int InLevel) const {
  const auto level = static_cast<float>(InLevel);
  // With 10x², level 2 gives 40 and 90; its end is where level 3 starts.
  return {host::RoundToInt(Requirements.Value(level)), host::RoundToInt(Requirements.Value(level + 1))};
}

host::Int3 TrophyRoadConfig::GetLevelBoundsVec3(int InLevel) const {
  const host::Int2 bounds = GetLevelBounds(InLevel);
  return {bounds.x, bounds.x, bounds.y};
}
