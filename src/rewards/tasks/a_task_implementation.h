#pragma once

#include <memory>

#include "host/core/event.h"
#include "host/core/ref.h"
#include "rewards/tasks/f_task.h"

class ATaskMaster;

/// The game's side of one task: a derived implementation listens to the game events that the task counts, and
/// reports them through `UpdateProgress`.
class ATaskImplementation : public host::Tracked {
 public:
  using OnTaskProgressChange = host::Event<const FTask&>;

  OnTaskProgressChange EventOnTaskProgressChange;

  /// The very record of the day's set, which the master keeps for as long as this lives.
  FTask* CurrentTaskState = nullptr;
  host::Ref<ATaskMaster> MyMaster;

  explicit ATaskImplementation(FTask& InTask) : CurrentTaskState(&InTask) {}
  virtual ~ATaskImplementation() = default;

  virtual void BeginPlay(ATaskMaster& InMaster);
  virtual void EndPlay();
  /// Counts only while the task is open or complete. The change is saved with the master's next save.
  virtual void UpdateProgress(int InDelta);

 protected:
  virtual void ToggleSubscrptionToEvents(bool bSubscribe) {}
};

/// Makes the implementation that a task's `ImplUID` names. A game derives its own; this one makes none.
class TaskImplementationFactory : public host::Tracked {
 public:
  virtual ~TaskImplementationFactory() = default;

  virtual std::unique_ptr<ATaskImplementation> GetImplementation(FTask& InInitialState) { return nullptr; }
};
