#pragma once

#include <optional>
#include <vector>

#include "combat/enemies/enemy_spawn_data.h"
#include "framework/inventory/item.h"
#include "framework/inventory/quadratic_function.h"
#include "host/core/math.h"
#include "host/scene/asset.h"

/// The course of a run: its length, its crowd, its levels and its pay.
class CombatConfig : public host::Asset {
 public:
  /// Seconds until the boss comes.
  float StageTime = 0;
  /// The crowd that a row's shares divide, by the row's number, and its cap.
  QuadraticFunction EnemiesAmountByPlayerLevel;
  int EnemiesAmountLimit = 100;
  std::vector<EnemySpawnDataList> EnemiesData;
  /// The total experience at which each level is reached.
  QuadraticFunction PlayerLevelsRequiremets;
  /// `Amount` for no progress, and `MaxAmount` for the whole stage.
  std::vector<Item> Reward;

  void Describe(host::Fields& InFields) override;

  /// The experience at which the level begins (x) and ends (y).
  host::Int2 CurrentLevelProgressRequirements(int InCurrentLevel) const;
  /// The row with its shares turned into numbers; none outside the table.
  std::optional<std::vector<EnemySpawnData>> GetSpawnData(int InPlayerLevel) const;
  std::vector<Item> GetReward(float InStageProgress) const;
};
