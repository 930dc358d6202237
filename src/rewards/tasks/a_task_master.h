#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/a_manager.h"
#include "framework/inventory/item.h"
#include "host/core/event.h"
#include "rewards/tasks/a_task_implementation.h"
#include "rewards/tasks/f_user_tasks.h"

class TaskConfigSO;

/// Keeps the player's daily tasks: a new set each UTC day, an implementation for each open task, the rewards of
/// completed ones, and a reward road that climbs by the rewards claimed and starts over once its last level is claimed.
class ATaskMaster : public AManager<ATaskMaster> {
 public:
  /// Any task's progress changed.
  ATaskImplementation::OnTaskProgressChange EventTaskProgress;

  const TaskConfigSO* AllTasks = nullptr;

  /// The implementations of the open tasks.
  std::vector<std::unique_ptr<ATaskImplementation>> ActiveTasks;
  std::optional<FUserTasks> SaveData;
  host::Ref<TaskImplementationFactory> Factory;

  void Describe(host::Fields& InFields) override;

  virtual std::string_view SaveKey() const { return "TaskMasterSaveKey"; }
  /// Takes up the saved day, or makes a new one, which is saved with the next change. Without a factory the tasks
  /// have no implementations, and so never progress.
  virtual void BeginPlay(TaskImplementationFactory* InFactoryToSet);
  /// Draws a new task of the same difficulty for the place. None when there is no such task or no prototype, and then
  /// the place stays empty.
  virtual std::optional<FTask> ReplaceTask(int InIndex);
  /// The reward of a completed task, for the caller to grant.
  virtual std::optional<Item> ClaimReward(int InTaskIndex);
  /// Claims the road's levels up to this one. True when that was its last level, and the road started over. Neither
  /// saves nor grants anything.
  bool ClaimRewardRoad(int InIndex);
  virtual void Save();

  /// None when nothing is saved, or what is saved cannot be read.
  static std::optional<FUserTasks> Load(std::string_view InSaveKey);

 protected:
  void OnDestroy() override;

 private:
  void StartImplementation(FTask& InTask);
  void EndImplementations();
  void OnTaskProgress(const FTask& InTask);
};
