/*
 * Answers questions about a run from loaded tables: the experience span of a level, the enemies of
 * a row and the pay for a stage. Its methods work on copies, so the tables keep their shares and
 * bounds for the next call.
 */
#include "shell/config/combat_config.h"

#include <algorithm>

#include "host/core/fields.h"

void CombatConfig::Describe(host::Fields& InFields) {
  InFields("StageTime", StageTime);
  InFields("EnemiesAmountByPlayerLevel", EnemiesAmountByPlayerLevel);
  InFields("EnemiesAmountLimit", EnemiesAmountLimit);
  InFields("EnemiesData", EnemiesData);
  InFields("PlayerLevelsRequiremets", PlayerLevelsRequiremets);
  InFields("Reward", Reward);
}

host::Int2 CombatConfig::CurrentLevelProgressRequirements(int InCurrentLevel) const {
  const auto level = static_cast<float>(InCurrentLevel);
  // The end of one level is the start of the next, as both come from the same function at
  // neighbouring levels.
  return {host::RoundToInt(PlayerLevelsRequiremets.Value(level)),
          host::RoundToInt(PlayerLevelsRequiremets.Value(level + 1))};
}

std::optional<std::vector<EnemySpawnData>> CombatConfig::GetSpawnData(int InPlayerLevel) const {
  if (InPlayerLevel < 0 || InPlayerLevel >= std::ssize(EnemiesData)) return std::nullopt;

  const int crowd = std::min(host::RoundToInt(EnemiesAmountByPlayerLevel.Value(static_cast<float>(InPlayerLevel))),
                             EnemiesAmountLimit);
  std::vector<EnemySpawnData> row = EnemiesData[InPlayerLevel].Data;
  // `MaxAmount` comes in as a percentage of the crowd. Each share is rounded on its own, half to
  // even, so the sum can miss the crowd: shares of 25, 25 and 50 in a crowd of 10 give 2, 2 and 5.
  for (EnemySpawnData& entry : row)
    entry.MaxAmount = host::RoundToInt(static_cast<float>(entry.MaxAmount) / 100 * static_cast<float>(crowd));
  return row;
}

std::vector<Item> CombatConfig::GetReward(float InStageProgress) const {
  std::vector<Item> reward = Reward;
  for (Item& item : reward) {
    // Bounds of 10 and 50 at a progress of 0.5 pay 30. `MaxAmount` keeps the upper bound.
    item.Amount = host::RoundToInt(
        host::Lerp(static_cast<float>(item.Amount), static_cast<float>(item.MaxAmount), InStageProgress));
  }
  return reward;
}
