/*
 * Saves the day's set, judges whether it still holds, and finds its tasks. `Get` and `ReplaceTask`
 * share `Find`, so an index means the same place to both.
 */
#include "rewards/tasks/f_user_tasks.h"

#include <algorithm>

#include "host/core/fields.h"

void FUserTasks::Describe(host::Fields& InFields) {
  InFields("Data", Data);
  InFields("Created", Created);
}

bool FUserTasks::Valid() const {
  // One empty or incomplete place fails the whole set. Dates are compared by their midnights, so a
  // set made at 23:50 UTC ends ten minutes later.
  const auto isWhole = [](const std::optional<FTask>& InTask) { return InTask && InTask->Valid(); };
  return !Data.empty() && Created != host::NoDateTime &&
         host::MidnightOf(Created) >= host::MidnightOf(host::Calendar::Get().UtcNow()) &&
         std::ranges::all_of(Data, isWhole);
}

FTask* FUserTasks::Get(int InIndex) {
  std::optional<FTask>* place = Find(InIndex);
  return place ? &**place : nullptr;
}

bool FUserTasks::ReplaceTask(int InIndex, std::optional<FTask> InNewTask) {
  std::optional<FTask>* place = Find(InIndex);
  if (place) *place = std::move(InNewTask);
  return place != nullptr;
}

std::optional<FTask>* FUserTasks::Find(int InIndex) {
  // An empty place has no index to match, so once a task is replaced by nothing, its index is no
  // longer found.
  const auto found = std::ranges::find_if(
      Data, [&](const std::optional<FTask>& InTask) { return InTask && InTask->Index == InIndex; });
  return found == Data.end() ? nullptr : &*found;
}
