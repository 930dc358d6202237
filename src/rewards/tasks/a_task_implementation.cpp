/*
 * Ties one task record to the game events that a derived class subscribes to: `UpdateProgress`
 * changes the record in place, then raises the event with it.
 */
#include "rewards/tasks/a_task_implementation.h"

#include "framework/core/saturate.h"
#include "host/core/log.h"
#include "rewards/tasks/a_task_master.h"

void ATaskImplementation::BeginPlay(ATaskMaster& InMaster) {
  // Set before subscribing, so that a derived subscription can already use the master.
  MyMaster = &InMaster;
  ToggleSubscrptionToEvents(true);
}

void ATaskImplementation::EndPlay() { ToggleSubscrptionToEvents(false); }

void ATaskImplementation::UpdateProgress(int InDelta) {
  FTask& task = *CurrentTaskState;
  if (!task.IsInProgress() && task.State != FTask::EState::COMPLETE) return;

  if (InDelta < 0) host::LogError("Negative progress? Is it right?");
  if (task.Progress) {
    task.Progress->Amount = SaturatingAdd(task.Progress->Amount, InDelta);
    // With 8 of 10 and a delta of 5 the amount becomes 13, past the target. A later negative delta
    // lowers the amount, but the state stays COMPLETE.
    if (task.Progress->Amount >= task.Progress->MaxAmount) task.State = FTask::EState::COMPLETE;
  }
  EventOnTaskProgressChange.Raise(task);
}
