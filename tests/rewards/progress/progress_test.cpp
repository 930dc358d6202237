/*
 * Checks how a running count is turned into levels, intervals and rewards, and how that progress
 * is saved and loaded. A config asset answers which level a count falls in; a progress object
 * built on it keeps the count, the level reached and the highest level claimed. Made builds that
 * object in the order its owner would, Init and then Load, so whatever a test saved beforehand
 * shows up in it.
 */
#include "framework/framework_test.h"
#include "framework/persistence/persistence.h"
#include "rewards/progress/a_progress.h"
#include "rewards/progress/progress_config_so.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

Item Coins(int InAmount) { return {"Resource", "SOFT", InAmount}; }

/// Levels at 0, 10, 30 and 60. Level 1 pays a coin and level 3 four; the others pay nothing.
constexpr std::string_view ProgressConfig = R"({
  "Key": "Road",
  "ProgressItem": {"Type": "Resource", "UID": "POINTS", "Amount": -1, "MaxAmount": -1},
  "Levels": [
    {"Required": 0},
    {"Required": 10, "Reward": {"Type": "Resource", "UID": "SOFT", "Amount": 1}},
    {"Required": 30},
    {"Required": 60, "Reward": {"Type": "Resource", "UID": "SOFT", "Amount": 4}}
  ]
})";

class Progress : public FrameworkTest {
 protected:
  Progress() {
    UseShippedContent();
    WriteContent("progress.json", ProgressConfig);
  }

  // Gives null when the content is faulty, as the test of unordered levels shows.
  static const ProgressConfigSO* Config(std::string_view InPath = "progress.json") {
    return host::Assets::Get().File<ProgressConfigSO>(InPath);
  }

  /// As its owner makes it.
  static AProgress Made(const ProgressConfigSO* InConfig = Config()) {
    AProgress progress(InConfig);
    // Init sets the starting count and Load then puts saved values over it. In the other order the
    // 0 would replace the loaded count.
    progress.Init(0);
    progress.Load();
    return progress;
  }
};

TEST_F(Progress, ACountFindsItsLevelAndTheBoundsOfIt) {
  struct Case {
    int Count, Level, CurrentRequired, NextRequired;
  };
  // A level begins exactly at its requirement: 9 is still level 0 and 10 is level 1. The last
  // level has no next one and reports 999999999 as its upper bound. A count below the first
  // requirement has level -1, and its interval runs from 0 to that requirement.
  for (const Case& c :
       {Case{0, 0, 0, 10}, {9, 0, 0, 10}, {10, 1, 10, 30}, {29, 1, 10, 30}, {60, 3, 60, 999999999}, {-1, -1, 0, 0}}) {
    const ProgressConfigSO::Place place = Config()->GetLevel(c.Count);
    EXPECT_EQ(place.Level, c.Level) << c.Count;
    EXPECT_EQ(place.CurrentRequired, c.CurrentRequired) << c.Count;
    EXPECT_EQ(place.NextRequired, c.NextRequired) << c.Count;
  }

  WriteContent("late.json", R"({"Key": "Late", "Levels": [{"Required": 5}, {"Required": 8}]})");
  const ProgressConfigSO::Place below = Config("late.json")->GetLevel(3);
  EXPECT_EQ(below.Level, -1);
  EXPECT_EQ(below.CurrentRequired, 0);
  EXPECT_EQ(below.NextRequired, 5);

  // The pair is the level's own requirement and the next one's, so the last level has none, just
  // like a level that does not exist.
  EXPECT_EQ(Config()->GetExpValesForLevel(2), host::Int2(30, 60));
  EXPECT_EQ(Config()->GetExpValesForLevel(3), std::nullopt);
  EXPECT_EQ(Config()->GetExpValesForLevel(-1), std::nullopt);
  // Null stands both for a level without a reward and for a level past the end; a caller cannot
  // tell them apart.
  EXPECT_EQ(Config()->GetReward(2), nullptr);
  EXPECT_EQ(Config()->GetReward(4), nullptr);
}

TEST_F(Progress, LevelsInTheWrongOrderAreAFaultOfTheContent) {
  WriteContent("unordered.json", R"({"Key": "U", "Levels": [{"Required": 10}, {"Required": 5}]})");
  // The whole asset is refused, so no progress can be built on levels that a search by count would
  // misjudge.
  EXPECT_EQ(Config("unordered.json"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("ascending order of Required")));
}

TEST_F(Progress, GainingLevelsReportsTheRewardsOfEachLevelAboveTheOldOneUpToTheNew) {
  AProgress progress = Made();
  struct Change {
    Item Interval;
    int Amount, Level, DeltaLevel;
    std::optional<std::vector<Item>> Rewards;
  };
  std::vector<Change> changes;
  // Declared after progress and changes, so it is destroyed, and stops listening, before either of
  // them.
  host::Listener<const Item&, int, int, int, const std::optional<std::vector<Item>>&> watch(
      progress.EventOnProgressChange, [&](const Item& InInterval, int InAmount, int InLevel, int InDelta,
                                          const std::optional<std::vector<Item>>& InRewards) {
        changes.push_back({InInterval, InAmount, InLevel, InDelta, InRewards});
      });

  EXPECT_EQ(progress.CurrentInterval, (Item{"Resource", "POINTS", 0, 10}));
  EXPECT_EQ(progress.ReportProgress(5), 0);
  // The count goes from 5 to 35 and passes levels 1 and 2, so the change is 2. The rewards hold
  // one coin, as level 2 pays nothing.
  EXPECT_EQ(progress.ReportProgress(30), 2);
  EXPECT_EQ(progress.CurrentInterval, (Item{"Resource", "POINTS", 30, 60}));
  EXPECT_EQ(progress.ReportProgress(-3), 0);
  // The count drops from 32 to 2, which is level 0, so -2 is returned. CurrentLevel still stays at
  // 2: a level once reached is not taken back.
  EXPECT_EQ(progress.ReportProgress(-30), -2);
  EXPECT_EQ(progress.CurrentLevel, 2);
  // From 2 to 102 reaches level 3. The change is measured from the kept level 2 and is 1, not 3,
  // so the coin of level 1 is not paid a second time.
  EXPECT_EQ(progress.ReportProgress(100), 1);
  EXPECT_EQ(progress.CurrentInterval, (Item{"Resource", "POINTS", 60, 999999999}));

  ASSERT_EQ(changes.size(), 5);
  // Without a gained level there is no list at all, not an empty one.
  EXPECT_EQ(changes[0].Rewards, std::nullopt);
  EXPECT_EQ(changes[1].Amount, 35);
  EXPECT_EQ(changes[1].Level, 2);
  EXPECT_EQ(changes[1].DeltaLevel, 2);
  EXPECT_THAT(changes[1].Rewards, Optional(ElementsAre(Coins(1))));
  EXPECT_EQ(changes[3].Amount, 2);
  EXPECT_EQ(changes[3].Rewards, std::nullopt);
  EXPECT_THAT(changes[4].Rewards, Optional(ElementsAre(Coins(4))));
}

TEST_F(Progress, TheUnclaimedRewardsAreThoseAboveTheClaimedLevelUpToTheOneReached) {
  using Rewards = std::optional<std::vector<Item>>;
  struct Case {
    int Level, Claimed;
    Rewards Unclaimed;
  };
  // An empty list and no list differ. With level 2 reached and 1 claimed there is a level to claim
  // that pays nothing, hence an empty list; with nothing above the claim there is none. A level
  // far past the last one is held to the levels that exist.
  for (const Case& c : {Case{3, -1, Rewards({Coins(1), Coins(4)})},
                        {3, 0, Rewards({Coins(1), Coins(4)})},
                        {3, 1, Rewards({Coins(4)})},
                        {1, 0, Rewards({Coins(1)})},
                        {2, 1, Rewards(std::vector<Item>())},
                        {3, 3, std::nullopt},
                        {1, 2, std::nullopt},
                        {999999999, 2, Rewards({Coins(4)})}}) {
    AProgress progress = Made();
    progress.CurrentLevel = c.Level;
    progress.ClaimReward(c.Claimed);
    EXPECT_EQ(progress.GetUnclaimedRewards(), c.Unclaimed) << "level " << c.Level << ", claimed " << c.Claimed;
  }

  AProgress progress = Made();
  progress.ClaimReward(4);
  // A lower claim does not undo a higher one. The 4 is accepted although the config ends at level
  // 3.
  progress.ClaimReward(2);
  EXPECT_EQ(progress.ClaimedReward, 4);
}

TEST_F(Progress, ItsCountLevelAndClaimOutlastTheGame) {
  AProgress progress = Made();
  EXPECT_EQ(progress.CurrentAmount, 0);
  EXPECT_EQ(progress.CurrentLevel, 0);
  // The claim starts below level 0, so that a reward on level 0 would count as unclaimed.
  EXPECT_EQ(progress.ClaimedReward, -1);
  progress.ReportProgress(42);
  progress.ClaimReward(1);
  progress.Save();
  Restart();

  progress = Made();
  EXPECT_EQ(progress.CurrentAmount, 42);
  EXPECT_EQ(progress.CurrentLevel, 2);
  EXPECT_EQ(progress.ClaimedReward, 1);
  EXPECT_EQ(progress.CurrentInterval, (Item{"Resource", "POINTS", 30, 60}));
}

TEST_F(Progress, SavedValuesThatCannotBeUsedAreReported) {
  Persistence::SaveEncrypted("Road_Progress", 70);
  Persistence::SaveEncrypted("Road_Level", 3);
  // Level 3 is the last and has no interval to load. The level is kept, an error is logged, and
  // the interval stays the 0 to 10 that Init set.
  AProgress last = Made();
  EXPECT_EQ(last.CurrentLevel, 3);
  EXPECT_EQ(last.CurrentInterval, (Item{"Resource", "POINTS", 0, 10}));

  Persistence::SaveEncrypted("Road_Level", std::string("two"));
  const AProgress misshapen = Made();
  // The unreadable level falls back to 0 while the count of 70 is still loaded. The level is not
  // worked out from the count, which would give 3.
  EXPECT_EQ(misshapen.CurrentLevel, 0);
  EXPECT_EQ(misshapen.CurrentAmount, 70);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Unable to initialize AProgress from save data!  Amount: 70  Level: 3  ClaimedReward: -1",
                          testing::StartsWith("The saved value \"Road_Level_cr\" cannot be read")));

  WriteContent("keyless.json", R"({"Key": "", "Levels": [{"Required": 0}, {"Required": 1}]})");
  AProgress keyless = Made(Config("keyless.json"));
  keyless.Save();
  // One error comes from Load inside Made, the other from Save.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Empty save keys! Check progress config!", "Empty save keys! Check progress config!"));
}

TEST_F(Progress, ALevelWithoutANextOneIsSetButKeepsItsInterval) {
  AProgress progress = Made();
  progress.SetLevel(2);
  EXPECT_EQ(progress.CurrentInterval, (Item{"Resource", "POINTS", 30, 60}));
  // The level is set before its interval is looked up, so the failed lookup leaves level 3 with
  // the interval of level 2.
  progress.SetLevel(3);
  EXPECT_EQ(progress.CurrentLevel, 3);
  EXPECT_EQ(progress.CurrentInterval, (Item{"Resource", "POINTS", 30, 60}));
  EXPECT_THAT(TakeErrors(), ElementsAre("Something went wrong here!"));

  // Without a config the object still counts, 5 + 5 = 10, but it finds no level and no reward.
  AProgress unconfigured;
  unconfigured.Init(5);
  EXPECT_EQ(unconfigured.ReportProgress(5), 0);
  EXPECT_EQ(unconfigured.GetReward(0), nullptr);
  EXPECT_EQ(unconfigured.CurrentAmount, 10);
}

TEST_F(Progress, TheShippedRoadLoads) {
  AProgress road = Made(Config("rewards/progress/task_reward_road.json"));
  EXPECT_EQ(road.ReportProgress(30), 2);
  EXPECT_THAT(road.GetUnclaimedRewards(), Optional(ElementsAre(Coins(100), Coins(250))));
}

}  // namespace
