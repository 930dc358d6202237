/*
 * Turns prototypes into the tasks of a day. `OnLoaded` sorts the loaded prototypes into a table
 * for lookup by id and a list for random draws. The two set generators walk their lists and pass
 * each place to `GenerateByDifficulty`, which picks a prototype, and `GenerateNewFromProto` then
 * makes the scaled copy. The prototypes themselves stay unchanged.
 */
#include "rewards/tasks/task_config_so.h"

#include <algorithm>

#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "rewards/progress/progress_config_so.h"

namespace {

/// A draw from a prototype's bounds, scaled, rounded and at least 1. The product is a float, as the multiplier is, so
/// that 5 x 0.7 is the half that rounds to 4.
int DrawScaled(const Item& InBounds, float InMultiplier) {
  // The upper bound is excluded: bounds of 10 and 20 draw 10 to 19, and a draw of 15 at a
  // multiplier of 2 gives 30.
  const int drawn = host::Random::Get().Int(InBounds.Amount, InBounds.MaxAmount);
  return std::max(host::RoundToInt(static_cast<float>(drawn) * InMultiplier), 1);
}

}  // namespace

void TaskConfigSO::Describe(host::Fields& InFields) {
  InFields("AllTasks", AllTasks);
  InFields.Required("RewardRoadConfig", RewardRoadConfig);
  InFields("DifficultyMultipliers", DifficultyMultipliers);
  InFields("TasksDifficultiesBlueprint", TasksDifficultiesBlueprint);
  InFields("FirstTasksPack", FirstTasksPack);
}

void TaskConfigSO::OnLoaded() {
  if (AllTasks.empty()) return host::LogError("Tasks config is empty!");
  // Both are emptied first, so that loading again does not add the prototypes twice.
  DataTable.clear();
  AvailableTasks.clear();
  for (const FTask& prototype : AllTasks) {
    // A repeated id keeps its first entry in the table, yet the repeat still joins the list below
    // and is drawn that much more often. A DISABLED prototype enters the table too, so asking for
    // its id still finds it.
    if (!DataTable.try_emplace(prototype.UID, prototype).second) host::LogError("Duplicated Tasks! {}", prototype.UID);
    if (prototype.State != FTask::EState::DISABLED) AvailableTasks.push_back(prototype);
  }
}

std::vector<FTask> TaskConfigSO::GenerateNewTasks() const {
  std::vector<FTask> tasks;
  if (TasksDifficultiesBlueprint.empty()) {
    host::LogError("Unable to generate new tasks!");
    return tasks;
  }
  for (int i = 0; i < std::ssize(TasksDifficultiesBlueprint); ++i) {
    if (std::optional<FTask> task = GenerateByDifficulty(TasksDifficultiesBlueprint[i], i)) tasks.push_back(*task);
  }
  return tasks;
}

std::vector<FTask> TaskConfigSO::GenerateForNewUser() const {
  std::vector<FTask> tasks;
  for (int i = 0; i < std::ssize(FirstTasksPack); ++i) {
    // The index is the place in the pack, not in the result: if the second of three cannot be
    // made, the tasks left have indexes 0 and 2.
    if (std::optional<FTask> task = GenerateByDifficulty(FirstTasksPack[i], FTask::EDifficulty::EASY, i)) {
      tasks.push_back(*task);
    }
  }
  return tasks;
}

std::optional<FTask> TaskConfigSO::GenerateByDifficulty(FTask::EDifficulty InDifficulty, int InIndex) const {
  return GenerateNewFromProto(RandomAvailable(), InDifficulty, InIndex);
}

std::optional<FTask> TaskConfigSO::GenerateByDifficulty(std::string_view InUID, FTask::EDifficulty InDifficulty,
                                                        int InIndex) const {
  const FTask* prototype = Get(InUID);
  return GenerateNewFromProto(prototype ? prototype : RandomAvailable(), InDifficulty, InIndex);
}

const FTask* TaskConfigSO::Get(std::string_view InUID) const {
  return InUID.empty() ? nullptr : host::FindIn(DataTable, InUID);
}

std::optional<FTask> TaskConfigSO::GenerateNewFromProto(const FTask* InPrototype, FTask::EDifficulty InDificulty,
                                                        int InIndex) const {
  if (!InPrototype) {
    host::LogError("Unable to generate task!");
    return std::nullopt;
  }
  // The enum's number is the position in the list, so EASY reads entry 0 and VERY_HARD entry 3.
  const host::Vec2 multiplier = ExtensionMethods::GetSafe(DifficultyMultipliers, static_cast<int>(InDificulty));

  FTask task = *InPrototype;
  task.Progress = InPrototype->Progress.value_or(Item());
  // The draw reads `Amount` as the lower bound, so it must come before the next line resets
  // `Amount` to 0 as the starting progress.
  task.Progress->MaxAmount = DrawScaled(*task.Progress, multiplier.x);
  task.Progress->Amount = 0;
  task.Reward = InPrototype->Reward.value_or(Item());
  // The draw finishes before either member is assigned, so both bounds are still the prototype's
  // when it reads them.
  task.Reward->Amount = task.Reward->MaxAmount = DrawScaled(*task.Reward, multiplier.y);
  task.State = FTask::EState::NEW;
  task.Difficulty = InDificulty;
  task.Index = InIndex;
  return task;
}

const FTask* TaskConfigSO::RandomAvailable() const {
  if (AvailableTasks.empty()) return nullptr;
  // The size is the excluded upper bound: 3 prototypes give positions 0 to 2. The pointer holds
  // until `OnLoaded` refills the list.
  return &AvailableTasks[host::Random::Get().Int(0, static_cast<int>(AvailableTasks.size()))];
}
