#include "rewards/progress/progress_config_so.h"

#include <algorithm>

#include "host/core/fields.h"

void ProgressConfigSO::Describe(host::Fields& InFields) {
  InFields.Required("Key", Key);
  InFields("ProgressItem", ProgressItem);
  InFields.Required("Levels", Levels);
  if (InFields.IsReading() && !std::ranges::is_sorted(Levels, {}, &AProgress::Level::Required)) {
    InFields.Fail("the levels must be in ascending order of Required");
  }
}

ProgressConfigSO::Place ProgressConfigSO::GetLevel(int InCurrentProgress) const {
  Place place;
  for (const AProgress::Level& level : Levels) {
    if (InCurrentProgress < level.Required) {
      place.NextRequired = level.Required;
      break;
    }
    place.CurrentRequired = level.Required;
    ++place.Level;
  }
  return place;
}

std::optional<host::Int2> ProgressConfigSO::GetExpValesForLevel(int InLevel) const {
  if (InLevel < 0 || InLevel + 1 >= std::ssize(Levels)) return std::nullopt;
  return host::Int2(Levels[InLevel].Required, Levels[InLevel + 1].Required);
}

const Item* ProgressConfigSO::GetReward(int InLevelIndex) const {
  if (InLevelIndex < 0 || InLevelIndex >= std::ssize(Levels)) return nullptr;
  const std::optional<Item>& reward = Levels[InLevelIndex].Reward;
  return reward ? &*reward : nullptr;
}
