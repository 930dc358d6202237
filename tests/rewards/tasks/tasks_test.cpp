#include <set>

#include "framework/framework_test.h"
#include "framework/persistence/persistence.h"
#include "rewards/progress/progress_config_so.h"
#include "rewards/tasks/a_task_master.h"
#include "rewards/tasks/task_config_so.h"

namespace {

using EDifficulty = FTask::EDifficulty;
using EState = FTask::EState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

Item Points(int InAmount) { return {"Resource", "POINTS", InAmount, InAmount}; }

/// Kills: a target of 10 and a reward of 5, times the multipliers. Coins: 4 and 3; the factory has nothing for them.
/// Easy tasks stay as they are, medium ones double, hard ones have no multipliers.
constexpr std::string_view TasksConfig = R"({
  "AllTasks": [
    {"UID": "KILLS", "ImplUID": "Kills", "State": "NEW",
     "Progress": {"Type": "Stat", "UID": "Kills", "Amount": 10, "MaxAmount": 10},
     "Reward": {"Type": "Resource", "UID": "POINTS", "Amount": 5, "MaxAmount": 5}},
    {"UID": "COINS", "ImplUID": "Coins", "State": "IDLE",
     "Progress": {"Type": "Resource", "UID": "SOFT", "Amount": 4, "MaxAmount": 4},
     "Reward": {"Type": "Resource", "UID": "POINTS", "Amount": 3, "MaxAmount": 3}},
    {"UID": "OLD", "State": "DISABLED", "Progress": {}}
  ],
  "RewardRoadConfig": {"Key": "TasksRoad", "Levels": [
    {"Required": 0},
    {"Required": 5, "Reward": {"Type": "Resource", "UID": "SOFT", "Amount": 50}},
    {"Required": 10, "Reward": {"Type": "Resource", "UID": "SOFT", "Amount": 100}}]},
  "DifficultyMultipliers": [[1, 1], [2, 2]],
  "TasksDifficultiesBlueprint": ["MEDIUM", "HARD"],
  "FirstTasksPack": ["KILLS", "COINS"]
})";

/// The game's side: it counts the kills that the test reports, for the tasks whose implementation is "Kills".
class KillsFactory : public TaskImplementationFactory {
 public:
  host::Event<int> EventOnKills;
  int Ended = 0;

  std::unique_ptr<ATaskImplementation> GetImplementation(FTask& InInitialState) override;
};

class KillCounter : public ATaskImplementation {
 public:
  KillCounter(FTask& InTask, KillsFactory& InFactory) : ATaskImplementation(InTask), Factory(InFactory) {}

 protected:
  void ToggleSubscrptionToEvents(bool bSubscribe) override {
    Factory.EventOnKills.Toggle(bSubscribe, this, &KillCounter::OnKills);
    if (!bSubscribe) ++Factory.Ended;
  }

 private:
  void OnKills(int InKills) { UpdateProgress(InKills); }

  KillsFactory& Factory;
};

std::unique_ptr<ATaskImplementation> KillsFactory::GetImplementation(FTask& InInitialState) {
  if (InInitialState.ImplUID != "Kills") return nullptr;
  return std::make_unique<KillCounter>(InInitialState, *this);
}

class Tasks : public FrameworkTest {
 protected:
  Tasks() {
    UseShippedContent();
    Settings.Components.Add<ATaskMaster>();
    WriteContent("tasks.json", TasksConfig);
  }

  static const TaskConfigSO* Config(std::string_view InPath = "tasks.json") {
    return host::Assets::Get().File<TaskConfigSO>(InPath);
  }

  ATaskMaster& StartMaster(std::string_view InConfig = "tasks.json", bool bWithFactory = true) {
    ATaskMaster& master =
        SpawnWith<ATaskMaster>(fmt::format(R"({{"components": {{"ATaskMaster": {{"AllTasks": "{}"}}}}}})", InConfig));
    master.BeginPlay(bWithFactory ? &Factory : nullptr);
    return master;
  }

  static std::vector<std::string> UIDsOf(const FUserTasks& InTasks) {
    std::vector<std::string> ids;
    for (const std::optional<FTask>& task : InTasks.Data) ids.push_back(task ? task->UID : "");
    return ids;
  }

  KillsFactory Factory;
};

TEST_F(Tasks, ATargetAndARewardAreDrawnFromTheBoundsAndScaledByTheDifficulty) {
  WriteContent("scaled.json", R"({"AllTasks": [{"UID": "A", "State": "NEW", "Progress": {}}],
                                  "RewardRoadConfig": {"Key": "R", "Levels": []},
                                  "DifficultyMultipliers": [[1.5, 1], [0.4, 0.4], [0.7, 0.5]]})");
  const TaskConfigSO& config = *Config("scaled.json");

  FTask prototype{.UID = "A", .ImplUID = "Impl", .Progress = Item{"Stat", "S", 10, 20}, .Reward = Item{"R", "P", 2, 4}};
  std::set<int> targets, rewards;
  for (int i = 0; i < 400; ++i) {
    const FTask task = config.GenerateNewFromProto(&prototype, EDifficulty::EASY, 7).value();
    targets.insert(task.Progress->MaxAmount);
    rewards.insert(task.Reward->Amount);
    ASSERT_EQ(task.Reward->MaxAmount, task.Reward->Amount);
    ASSERT_EQ(task.Progress->Amount, 0);
  }
  // 19 x 1.5 = 28.5 goes to the even 28, and 20 is never drawn.
  EXPECT_THAT(targets, ElementsAre(15, 16, 18, 20, 21, 22, 24, 26, 27, 28));
  EXPECT_THAT(rewards, ElementsAre(2, 3));

  struct Case {
    Item Progress, Reward;
    EDifficulty Difficulty;
    int Target, Paid;
  };
  for (const Case& c : {Case{{"", "", 1, 1}, {"", "", 1, 1}, EDifficulty::MEDIUM, 1, 1},
                        {{"", "", 30, 30}, {"", "", 9, 9}, EDifficulty::VERY_HARD, 1, 1},
                        {{"", "", 30, 30}, {"", "", 9, 9}, EDifficulty::MEDIUM, 12, 4},
                        // 5 x 0.7 is a half as the multiplier's float has it, and goes to the even 4.
                        {{"", "", 5, 5}, {"", "", 7, 7}, EDifficulty::HARD, 4, 4}}) {
    prototype.Progress = c.Progress;
    prototype.Reward = c.Reward;
    const FTask task = config.GenerateNewFromProto(&prototype, c.Difficulty, 3).value();
    EXPECT_EQ(task.Progress->MaxAmount, c.Target) << host::NameOf(c.Difficulty) << " " << c.Progress.ToString();
    EXPECT_EQ(task.Reward->Amount, c.Paid) << host::NameOf(c.Difficulty) << " " << c.Reward.ToString();
    EXPECT_EQ(task.State, EState::NEW);
    EXPECT_EQ(task.Difficulty, c.Difficulty);
    EXPECT_EQ(task.Index, 3);
    EXPECT_EQ(task.ImplUID, "Impl");
  }

  EXPECT_EQ(config.GenerateNewFromProto(nullptr, EDifficulty::EASY, 0), std::nullopt);
  EXPECT_THAT(TakeErrors(), ElementsAre("Unable to generate task!"));
}

TEST_F(Tasks, TheConfigurationKeepsTheFirstOfEachIdAndDrawsOnlyLiveOnes) {
  WriteContent("twice.json", R"({"AllTasks": [{"UID": "A", "State": "NEW", "ImplUID": "First"},
                                               {"UID": "A", "State": "NEW", "ImplUID": "Second"},
                                               {"UID": "B", "State": "DISABLED"}],
                                 "RewardRoadConfig": {"Key": "R", "Levels": []},
                                 "FirstTasksPack": ["UNKNOWN", "B"]})");
  const TaskConfigSO& twice = *Config("twice.json");
  EXPECT_THAT(TakeErrors(), ElementsAre("Duplicated Tasks! A"));
  EXPECT_EQ(twice.Get("A")->ImplUID, "First");
  EXPECT_EQ(twice.Get("B")->State, EState::DISABLED);
  EXPECT_EQ(twice.Get(""), nullptr);
  EXPECT_EQ(twice.AvailableTasks.size(), 2);
  // A first task that is not listed comes from any live prototype; one that is disabled is still given.
  const std::vector<FTask> first = twice.GenerateForNewUser();
  ASSERT_EQ(first.size(), 2);
  EXPECT_EQ(first[0].UID, "A");
  EXPECT_EQ(first[1].UID, "B");
  EXPECT_EQ(first[1].State, EState::NEW);
  EXPECT_THAT(twice.GenerateNewTasks(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Unable to generate new tasks!"));

  WriteContent("empty.json", R"({"AllTasks": [], "RewardRoadConfig": {"Key": "R", "Levels": []},
                                 "TasksDifficultiesBlueprint": ["EASY", "HARD"], "FirstTasksPack": ["A"]})");
  const TaskConfigSO& empty = *Config("empty.json");
  EXPECT_THAT(TakeErrors(), ElementsAre("Tasks config is empty!"));
  EXPECT_THAT(empty.GenerateNewTasks(), IsEmpty());
  EXPECT_THAT(empty.GenerateForNewUser(), IsEmpty());
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Unable to generate task!", "Unable to generate task!", "Unable to generate task!"));
}

TEST_F(Tasks, ANewPlayerGetsTheFirstPackWhichIsSavedOnlyWithAChange) {
  ATaskMaster& master = StartMaster();
  ASSERT_THAT(UIDsOf(*master.SaveData), ElementsAre("KILLS", "COINS"));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(master.SaveData->Data[i]->Index, i);
    EXPECT_EQ(master.SaveData->Data[i]->Difficulty, EDifficulty::EASY);
  }
  EXPECT_EQ(master.SaveData->Created, Now);
  EXPECT_EQ(master.ActiveTasks.size(), 1);
  EXPECT_EQ(ATaskMaster::Load(master.SaveKey()), std::nullopt);

  master.Save();
  const std::optional<std::string> saved = Persistence::detail::LoadJson("TaskMasterSaveKey").Json;
  EXPECT_THAT(saved, testing::Optional(testing::HasSubstr(
                         R"({"Index":0,"UID":"KILLS","ImplUID":"Kills","State":1,"Difficulty":0,"Progress":{"Type")")));
}

TEST_F(Tasks, TheGameCompletesATaskWhoseRewardIsClaimedOnceAndFeedsTheRoad) {
  ATaskMaster& master = StartMaster();
  std::vector<int> reported;
  host::Listener<const FTask&> watch(master.EventTaskProgress,
                                     [&](const FTask& InTask) { reported.push_back(InTask.Progress->Amount); });

  EXPECT_EQ(master.ClaimReward(0), std::nullopt);
  EXPECT_EQ(master.ClaimReward(9), std::nullopt);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Unable to get reward! Wrong state: NEW", "Unable to claim reward on task Index: 9"));

  Factory.EventOnKills.Raise(12);
  Factory.EventOnKills.Raise(-3);
  EXPECT_THAT(TakeErrors(), ElementsAre("Negative progress? Is it right?"));
  const FTask& kills = *master.SaveData->Get(0);
  EXPECT_EQ(kills.State, EState::COMPLETE);
  EXPECT_EQ(kills.Progress->Amount, reported.back());
  EXPECT_THAT(reported, testing::Contains(12));

  EXPECT_EQ(master.ClaimReward(0), Points(5));
  EXPECT_EQ(master.ClaimReward(0), std::nullopt);
  EXPECT_THAT(TakeErrors(), ElementsAre("Unable to get reward! Wrong state: REWARD_CLAIMED"));
  const std::size_t reports = reported.size();
  Factory.EventOnKills.Raise(1);
  EXPECT_EQ(reported.size(), reports);

  EXPECT_EQ(master.SaveData->RewardRoad->CurrentAmount, 5);
  EXPECT_EQ(master.SaveData->RewardRoad->CurrentLevel, 1);
  Restart();
  EXPECT_EQ(StartMaster().SaveData->Get(0)->State, EState::REWARD_CLAIMED);
  EXPECT_EQ(ATaskMaster::I().SaveData->RewardRoad->CurrentAmount, 5);
}

TEST_F(Tasks, ADaysSetEndsAtMidnightUtcAndTheRoadGoesOn) {
  const host::DateTime firstDay = Now;
  StartMaster();
  Factory.EventOnKills.Raise(10);
  ATaskMaster::I().ClaimReward(0);

  struct Case {
    host::DateTime Time, Created;
    std::vector<EDifficulty> Difficulties;
  };
  const host::DateTime midnight = host::MidnightOf(Now) + std::chrono::days(1);
  for (const Case& c : {Case{midnight - std::chrono::seconds(1), firstDay, {EDifficulty::EASY, EDifficulty::EASY}},
                        {midnight, midnight, {EDifficulty::MEDIUM, EDifficulty::HARD}},
                        {midnight + std::chrono::hours(23), midnight, {EDifficulty::MEDIUM, EDifficulty::HARD}}}) {
    Now = c.Time;
    Restart();
    const FUserTasks& day = *StartMaster().SaveData;
    const std::string when = host::FormatDateTime(Now);
    EXPECT_EQ(day.Created, c.Created) << when;
    ASSERT_EQ(day.Data.size(), c.Difficulties.size()) << when;
    for (int i = 0; i < std::ssize(day.Data); ++i) {
      EXPECT_EQ(day.Data[i]->Difficulty, c.Difficulties[i]) << when << ", task " << i;
      EXPECT_EQ(day.Data[i]->Index, i);
    }
    EXPECT_EQ(day.RewardRoad->CurrentAmount, 5) << when;
    ATaskMaster::I().Save();
  }
}

TEST_F(Tasks, ADayKeepsItsProgressUntilItEnds) {
  StartMaster();
  Factory.EventOnKills.Raise(4);
  ATaskMaster::I().Save();
  Now += std::chrono::hours(11);
  Restart();

  const ATaskMaster& master = StartMaster();
  EXPECT_EQ(master.SaveData->Get(0)->Progress->Amount, 4);
  EXPECT_EQ(master.SaveData->Created, Now - std::chrono::hours(11));
  Factory.EventOnKills.Raise(6);
  EXPECT_EQ(master.SaveData->Get(0)->State, EState::COMPLETE);
}

TEST_F(Tasks, TheRoadStartsOverOnceItsLastLevelIsClaimed) {
  ATaskMaster& master = StartMaster();
  AProgress& road = *master.SaveData->RewardRoad;
  road.ReportProgress(12);
  EXPECT_FALSE(master.ClaimRewardRoad(1));
  EXPECT_EQ(road.ClaimedReward, 1);
  EXPECT_TRUE(master.ClaimRewardRoad(2));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Init new reward road!"));
  EXPECT_EQ(road.ClaimedReward, -1);
  EXPECT_EQ(road.CurrentAmount, 0);
  EXPECT_EQ(road.CurrentLevel, 0);

  // A road that was saved with every level claimed starts over with the next game.
  road.ReportProgress(11);
  road.ClaimReward(2);
  master.Save();
  Restart();
  const AProgress& next = *StartMaster().SaveData->RewardRoad;
  EXPECT_EQ(next.ClaimedReward, -1);
  EXPECT_EQ(next.CurrentAmount, 0);
  // The last level has no next one to bound it.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Unable to initialize AProgress from save data!  Amount: 11  Level: 2  ClaimedReward: 2"));
}

TEST_F(Tasks, AReplacedTaskKeepsItsPlaceAndItsDifficulty) {
  ATaskMaster& master = StartMaster();
  const std::optional<FTask> replaced = master.ReplaceTask(0);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->Index, 0);
  EXPECT_EQ(replaced->Difficulty, EDifficulty::EASY);
  EXPECT_EQ(replaced->State, EState::NEW);
  EXPECT_EQ(Factory.Ended, 1);
  EXPECT_EQ(master.ActiveTasks.size(), replaced->UID == "KILLS" ? 1 : 0);
  EXPECT_EQ(master.ReplaceTask(9), std::nullopt);

  master.ReplaceTask(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Unable to remove task implementatino for: FTask [ 1 COINS")));
  Restart();
  EXPECT_EQ(StartMaster().SaveData->Get(0)->UID, replaced->UID);
}

TEST_F(Tasks, APlaceWithoutAPrototypeStaysEmptyAndTheNextGameDrawsADay) {
  ATaskMaster& master = StartMaster();
  WriteContent("dead.json", R"({"AllTasks": [{"UID": "A", "State": "DISABLED"}],
                                "RewardRoadConfig": {"Key": "R", "Levels": []}})");
  master.AllTasks = Config("dead.json");
  EXPECT_EQ(master.ReplaceTask(0), std::nullopt);
  EXPECT_THAT(TakeErrors(), ElementsAre("Unable to generate task!"));
  EXPECT_FALSE(master.SaveData->Data[0]);
  EXPECT_FALSE(master.SaveData->Valid());
  Restart();

  EXPECT_THAT(UIDsOf(*StartMaster().SaveData), testing::SizeIs(2));
  EXPECT_EQ(ATaskMaster::I().SaveData->Data[0]->Difficulty, EDifficulty::MEDIUM);
}

TEST_F(Tasks, ASavedRecordOfTheWrongShapeCountsAsNone) {
  for (const char* saved :
       {R"("tasks")", "[1, 2]", R"({"Data": 5, "Created": "2030-06-15T11:00:00.000Z"})",
        R"({"Data": [{"UID": 3}], "Created": "2030-06-15T11:00:00.000Z"})", R"({"Data": [], "Created": "today"})"}) {
    Persistence::detail::SaveJson("TaskMasterSaveKey", saved);
    Restart();
    EXPECT_THAT(UIDsOf(*StartMaster().SaveData), ElementsAre("KILLS", "COINS")) << saved;
    // The backups that the earlier games left hold damaged copies too, and each is said.
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, testing::Each(StartsWith("The saved value \"TaskMasterSaveKey_cr\""))) << saved;
    EXPECT_THAT(errors,
                testing::Contains(StartsWith("The saved value \"TaskMasterSaveKey_cr\" cannot be read")).Times(1))
        << saved;
  }
}

TEST_F(Tasks, ASavedRecordThatLacksMembersReadsWithTheirDefaultsAndIsJudgedAsAnyOther) {
  // Each is not whole, and so a finished day: the next is a regular one, not a new player's.
  for (const char* saved : {"{}", R"({"Created": "2030-06-15T11:00:00.000Z"})", R"({"Data": [{"UID": "KILLS"}]})",
                            R"({"Data": [null], "Created": "2030-06-15T11:00:00.000Z"})",
                            R"({"Data": [{"Progress": {}}], "Created": "2030-06-15T11:00:00.000Z"})",
                            R"({"Data": [{"UID": "KILLS"}], "Created": "2030-06-15T11:00:00.000Z"})"}) {
    Persistence::detail::SaveJson("TaskMasterSaveKey", saved);
    Restart();
    const FUserTasks& day = *StartMaster().SaveData;
    ASSERT_THAT(day.Data, testing::SizeIs(2)) << saved;
    EXPECT_EQ(day.Data[0]->Difficulty, EDifficulty::MEDIUM) << saved;
    EXPECT_EQ(day.Created, Now) << saved;
  }

  // A whole one is kept as it reads. Neither task is in progress: a missing state is DISABLED, and 9 is no state.
  Persistence::detail::SaveJson("TaskMasterSaveKey", R"({"Data": [
    {"UID": "KILLS", "ImplUID": "Kills", "Progress": {"MaxAmount": 10}},
    {"Index": 1, "UID": "KILLS", "ImplUID": "Kills", "State": 9, "Progress": {"MaxAmount": 10}}],
    "Created": "2030-06-15T11:00:00.000Z"})");
  Restart();
  ATaskMaster& master = StartMaster();
  EXPECT_THAT(UIDsOf(*master.SaveData), ElementsAre("KILLS", "KILLS"));
  EXPECT_EQ(master.SaveData->Get(0)->State, EState::DISABLED);
  EXPECT_THAT(master.ActiveTasks, IsEmpty());
  EXPECT_EQ(master.ClaimReward(1), std::nullopt);
  EXPECT_THAT(TakeErrors(), ElementsAre("Unable to get reward! Wrong state: 9"));
  master.Save();
  EXPECT_THAT(Persistence::detail::LoadJson("TaskMasterSaveKey").Json,
              testing::Optional(testing::HasSubstr(R"("State":9)")));
}

TEST_F(Tasks, WithoutAFactoryTasksNeverMoveAndWithoutAConfigurationThereAreNone) {
  const ATaskMaster& idle = StartMaster("tasks.json", false);
  EXPECT_THAT(idle.ActiveTasks, IsEmpty());
  Factory.EventOnKills.Raise(50);
  EXPECT_EQ(idle.SaveData->Get(0)->Progress->Amount, 0);
  Restart();

  ATaskMaster& bare = SpawnWith<ATaskMaster>(R"({"components": {"ATaskMaster": {}}})");
  bare.BeginPlay(&Factory);
  EXPECT_THAT(TakeErrors(), ElementsAre("Unablt to init Reward Road for tasks!"));
  EXPECT_EQ(bare.ClaimReward(0), std::nullopt);
  EXPECT_EQ(bare.ReplaceTask(0), std::nullopt);
  EXPECT_FALSE(bare.ClaimRewardRoad(0));
}

TEST_F(Tasks, AMasterThatIsDestroyedEndsItsImplementations) {
  ATaskMaster& master = StartMaster();
  master.BeginPlay(&Factory);
  EXPECT_EQ(Factory.Ended, 1);
  master.Object().Destroy();
  Step();
  EXPECT_EQ(Factory.Ended, 2);
  Factory.EventOnKills.Raise(10);
  EXPECT_FALSE(ATaskMaster::Exist());
}

TEST_F(Tasks, TheShippedTasksLoad) {
  const ATaskMaster& master = StartMaster("rewards/tasks/daily_tasks.json");
  EXPECT_THAT(UIDsOf(*master.SaveData), ElementsAre("TASK_PLAY_COMBATS", "TASK_KILL_ENEMIES"));
  EXPECT_EQ(master.SaveData->RewardRoad->Config->Key, "TaskRewardRoad");
  const FTask& kills = *master.SaveData->Get(1);
  EXPECT_THAT(kills.Progress->MaxAmount, testing::AllOf(testing::Ge(50), testing::Le(100)));
  EXPECT_EQ(Config("rewards/tasks/daily_tasks.json")->AvailableTasks.size(), 4);
}

}  // namespace
