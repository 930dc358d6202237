/*
 * Runs the player's tasks from loading to reward. `BeginPlay` settles which record holds, sets up
 * the road and starts the implementations; progress then flows from an implementation through
 * `OnTaskProgress` to `EventTaskProgress`. The implementations point straight into
 * `SaveData->Data`, so they are ended before a place or the whole record is replaced.
 * `ReplaceTask` and `ClaimReward` save by themselves.
 */
#include "rewards/tasks/a_task_master.h"

#include <algorithm>

#include "framework/persistence/persistence.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "rewards/progress/progress_config_so.h"
#include "rewards/tasks/task_config_so.h"

namespace {

int LevelCount(const AProgress& InRoad) { return InRoad.Config ? static_cast<int>(InRoad.Config->Levels.size()) : 0; }

// `ClaimedReward` is the number of the last level claimed, counted from 0, with -1 for none. A
// road of 3 levels is finished at 2, since 2 + 1 == 3.
bool IsFinished(const AProgress& InRoad) { return InRoad.ClaimedReward + 1 == LevelCount(InRoad); }

void StartOver(AProgress& InRoad) {
  InRoad.Init(0);
  InRoad.ClaimedReward = -1;
}

}  // namespace

void ATaskMaster::Describe(host::Fields& InFields) { InFields("AllTasks", AllTasks); }

void ATaskMaster::BeginPlay(TaskImplementationFactory* InFactoryToSet) {
  // The implementations of an earlier start point into the record that is replaced here.
  EndImplementations();
  Factory = InFactoryToSet;

  SaveData = AllTasks ? Load(SaveKey()) : std::nullopt;
  const host::DateTime now = host::Calendar::Get().UtcNow();
  // No readable record means a new player's pack. A record that reads but fails `Valid()`, such as
  // yesterday's, is replaced by a regular set instead.
  if (AllTasks && !SaveData) {
    SaveData = FUserTasks();
    for (FTask& task : AllTasks->GenerateForNewUser()) SaveData->Data.emplace_back(std::move(task));
    SaveData->Created = now;
  } else if (SaveData && !SaveData->Valid()) {
    SaveData = FUserTasks();
    for (FTask& task : AllTasks->GenerateNewTasks()) SaveData->Data.emplace_back(std::move(task));
    SaveData->Created = now;
  }

  if (!SaveData) return host::LogError("Unablt to init Reward Road for tasks!");
  AProgress& road = SaveData->RewardRoad.emplace(AllTasks->RewardRoadConfig);
  road.Init(0);
  road.Load();
  // Catches a road that was saved with its last level claimed, so that play resumes on a fresh
  // one.
  if (IsFinished(road)) StartOver(road);

  // Runs only once `Data` is filled, because each implementation keeps a pointer to its element,
  // and a growing vector would move them.
  for (std::optional<FTask>& task : SaveData->Data) {
    if (task) StartImplementation(*task);
  }
}

std::optional<FTask> ATaskMaster::ReplaceTask(int InIndex) {
  FTask* task = SaveData ? SaveData->Get(InIndex) : nullptr;
  if (!task) return std::nullopt;

  // A copy, because `task` points into the place that is overwritten below, while the old
  // difficulty, index and text are still needed.
  const FTask oldTask = *task;
  // Matched by address and not by index: the implementation holds a pointer to this very record. A
  // completed or claimed task may still have one, as only replacing, restarting or destroying ends
  // it.
  const auto implementation = std::ranges::find_if(
      ActiveTasks, [&](const auto& InImplementation) { return InImplementation->CurrentTaskState == task; });
  if (implementation != ActiveTasks.end()) {
    (*implementation)->EndPlay();
    (*implementation)->EventOnTaskProgressChange.Remove(this, &ATaskMaster::OnTaskProgress);
    ActiveTasks.erase(implementation);
  } else {
    host::LogError("Unable to remove task implementatino for: {}", oldTask.ToString());
  }

  std::optional<FTask> newTask =
      AllTasks ? AllTasks->GenerateByDifficulty(oldTask.Difficulty, oldTask.Index) : std::nullopt;
  if (!SaveData->ReplaceTask(InIndex, newTask)) host::LogError("Uanble to replace task! {}", oldTask.ToString());
  // Looked up again, so that the implementation gets the record stored in the set and not the
  // local `newTask`.
  if (FTask* placed = newTask ? SaveData->Get(InIndex) : nullptr) StartImplementation(*placed);
  Save();
  return newTask;
}

std::optional<Item> ATaskMaster::ClaimReward(int InTaskIndex) {
  if (!SaveData) return std::nullopt;
  FTask* task = SaveData->Get(InTaskIndex);
  if (!task) {
    host::LogError("Unable to claim reward on task Index: {}", InTaskIndex);
    return std::nullopt;
  }
  if (task->State != FTask::EState::COMPLETE) {
    host::LogError("Unable to get reward! Wrong state: {}", host::NameOf(task->State));
    return std::nullopt;
  }

  // The state changes before anything is paid, so a second claim of the same task stops at the
  // check above. The road climbs by the reward's amount: a reward of 20 reports 20.
  task->State = FTask::EState::REWARD_CLAIMED;
  if (SaveData->RewardRoad) SaveData->RewardRoad->ReportProgress(task->Reward ? task->Reward->Amount : 0);
  Save();
  return task->Reward;
}

bool ATaskMaster::ClaimRewardRoad(int InIndex) {
  if (!SaveData || !SaveData->RewardRoad) return false;
  AProgress& road = *SaveData->RewardRoad;
  road.ClaimReward(InIndex);
  if (!IsFinished(road)) return false;

  host::LogWarning("Init new reward road!");
  StartOver(road);
  return true;
}

void ATaskMaster::Save() {
  if (!SaveData) return;
  Persistence::SaveEncrypted(SaveKey(), *SaveData);
  if (SaveData->RewardRoad) SaveData->RewardRoad->Save();
}

std::optional<FUserTasks> ATaskMaster::Load(std::string_view InSaveKey) {
  return Persistence::GetEncrypted<std::optional<FUserTasks>>(InSaveKey);
}

void ATaskMaster::OnDestroy() { EndImplementations(); }

void ATaskMaster::StartImplementation(FTask& InTask) {
  // A completed or claimed task loaded from the save gets no implementation, since there is
  // nothing left for it to count.
  if (!InTask.IsInProgress() || !Factory) return;
  std::unique_ptr<ATaskImplementation> implementation = Factory->GetImplementation(InTask);
  if (!implementation) return;

  ATaskImplementation& started = *ActiveTasks.emplace_back(std::move(implementation));
  started.BeginPlay(*this);
  // Added after `BeginPlay`, so progress that an implementation reports while it starts changes
  // the record but is not passed on.
  started.EventOnTaskProgressChange.Add(this, &ATaskMaster::OnTaskProgress);
}

void ATaskMaster::EndImplementations() {
  for (const std::unique_ptr<ATaskImplementation>& implementation : ActiveTasks) {
    implementation->EndPlay();
    implementation->EventOnTaskProgressChange.Remove(this, &ATaskMaster::OnTaskProgress);
  }
  ActiveTasks.clear();
}

void ATaskMaster::OnTaskProgress(const FTask& InTask) { EventTaskProgress.Raise(InTask); }
