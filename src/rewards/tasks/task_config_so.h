#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/containers.h"
#include "host/core/math.h"
#include "host/scene/asset.h"
#include "rewards/tasks/f_task.h"

class ProgressConfigSO;

/// The prototypes of the daily tasks, how each difficulty scales them, which a day holds, and the reward road.
class TaskConfigSO : public host::Asset {
 public:
  std::vector<FTask> AllTasks;
  const ProgressConfigSO* RewardRoadConfig = nullptr;
  /// By difficulty: x scales the target and y the reward. A difficulty without an entry scales both by 0.
  std::vector<host::Vec2> DifficultyMultipliers;
  /// A regular day has one task of each difficulty listed.
  std::vector<FTask::EDifficulty> TasksDifficultiesBlueprint;
  /// The prototype ids of a new player's first tasks.
  std::vector<std::string> FirstTasksPack;

  /// The prototypes that are not DISABLED, in their order, duplicates too.
  std::vector<FTask> AvailableTasks;
  /// The first prototype of each id.
  host::Map<std::string, FTask> DataTable;

  void Describe(host::Fields& InFields) override;

  /// A place whose task cannot be made is left out.
  std::vector<FTask> GenerateNewTasks() const;
  std::vector<FTask> GenerateForNewUser() const;
  /// From any available prototype.
  std::optional<FTask> GenerateByDifficulty(FTask::EDifficulty InDifficulty, int InIndex) const;
  /// From the prototype with that id, or else from any available one.
  std::optional<FTask> GenerateByDifficulty(std::string_view InUID, FTask::EDifficulty InDifficulty, int InIndex) const;
  const FTask* Get(std::string_view InUID) const;
  /// Draws the target and the reward, each scaled by the difficulty and at least 1.
  std::optional<FTask> GenerateNewFromProto(const FTask* InPrototype, FTask::EDifficulty InDificulty,
                                            int InIndex) const;

 private:
  void OnLoaded() override;

  const FTask* RandomAvailable() const;
};
