#pragma once

#include <optional>
#include <vector>

#include "host/core/calendar.h"
#include "rewards/progress/a_progress.h"
#include "rewards/tasks/f_task.h"

/// The day's tasks, as they are saved, and the reward road that runs beside them.
struct FUserTasks {
  /// A place whose task could not be made stays empty.
  std::vector<std::optional<FTask>> Data;
  /// UTC.
  host::DateTime Created = host::NoDateTime;
  /// Not saved with the rest: it keeps its own keys, and is made anew at every start.
  std::optional<AProgress> RewardRoad;

  /// A saved record that lacks a member, of its own or of a task, reads with that member's default, and is then
  /// judged by `Valid()`.
  void Describe(host::Fields& InFields);
  /// It has tasks, all of them whole, and was made today or later by the UTC calendar: a set ends at midnight UTC.
  bool Valid() const;
  /// The first task with that index.
  FTask* Get(int InIndex);
  const FTask* Get(int InIndex) const { return const_cast<FUserTasks*>(this)->Get(InIndex); }
  /// Puts the task, or nothing, in place of the first one with that index. False when there is none.
  bool ReplaceTask(int InIndex, std::optional<FTask> InNewTask);

 private:
  std::optional<FTask>* Find(int InIndex);
};
