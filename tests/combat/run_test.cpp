
/*
 * Plays combats from the start to the lobby and checks what the player gets and what is left
 * behind: coins, statistics, the analytics event and the objects still taken from the pools. The
 * tests shorten a run by killing units directly and by moving its clock to the boss. They also
 * cover how a result is decided once and for all, and how the boss moves, flashes and dies.
 */
#include "combat/visuals/unit_visual.h"
#include "host/render/mesh_renderer.h"
#include "host/services/analytics.h"
#include "shell/constants.h"
#include "support/game/game_test.h"

namespace {

using EResult = CombatResultData::EResult;
using testing::ElementsAre;
using testing::IsEmpty;

class WholeRun : public GameTest {
 protected:
  // Moves the run's clock to the end of the stage and gives the horde three frames to bring in the
  // boss. It needs a running combat, and the result is valid only as long as the boss exists.
  EnemyUnit& SkipToBoss() {
    Combat().State->ElapsedTime = Configs::I().Combat->StageTime;
    Step(3);
    return *Horde().BossUnit;
  }
};

TEST_F(WholeRun, AShotLeadsToAKillAPickupALevelAndAnOffer) {
  StartRun();
  Abilities().AddAbility({"AB_GUN", 0});
  SpawnEnemy("E_POST", {1.8f, 0});
  SpawnEnemy("E_POST", {0, -2});

  // Stops on the very frame in which the second kill's point brings level 1. The push and the
  // hero's enlarged visual are short-lived, so they have to be checked before any more time
  // passes; a second later the pools are empty again.
  ASSERT_TRUE(StepUntil([] { return Combat().State->LevelProgress.CurrentLevel == 1; }));
  EXPECT_EQ(Combat().State->KillsCount, 2u);
  EXPECT_EQ(Combat().State->LevelProgress.CurrentXP, 2);
  EXPECT_EQ(TheObjectPool::CountInUse("Push"), 1) << "the push comes with an offer";
  EXPECT_FLOAT_EQ(Hero().Visual->Object().LocalScale().x, 1.1f);
  Advance(1);
  EXPECT_THAT(PoolsInUse(), IsEmpty());
}

TEST_F(WholeRun, ThreeRunsInARowPayCountAndLeaveNothingBehind) {
  // The reward grows from 10 to 110 with the share of the 100 seconds played. Five seconds give 10
  // + 100 * 0.05 = 15, and a win at full stage time gives 110.
  LaunchWith("combat",
             R"({"StageTime": 100, "EnemiesAmountByPlayerLevel": {"C": 6}, "PlayerLevelsRequiremets": {"B": 50},
    "EnemiesData": [{"E_BITER": 50, "E_SHOOTER": 50}], "Reward": [{"Type": "Resource", "UID": "SOFT", "Amount": 10, "MaxAmount": 110}]})");
  std::vector<host::AnalyticsEvent> sent;
  host::Listener<const host::AnalyticsEvent&> analytics(host::Analytics::Get().EventOnSent,
                                                        [&](auto& InEvent) { sent.push_back(InEvent); });

  struct Case {
    EResult Result;
    int Coins;
  };
  int runs = 0;
  // The win comes first, so the number of wins must stay at 1 through the loss and the exit while
  // the number of combats goes on rising.
  for (const Case& c : {Case{EResult::WIN, 110}, {EResult::LOSE, 15}, {EResult::EXIT, 15}}) {
    const int coinsBefore = AmountOf("Resource", "SOFT");
    StartRun();
    std::vector<EResult> announced;
    host::Listener<const CombatResultData&> over(Combat().EventOnCombatOver,
                                                 [&](auto& InResult) { announced.push_back(InResult.Result); });
    Abilities().AddAbility({"AB_GUN", 0});
    Abilities().AddAbility({"AB_ORBIT", 1});
    Advance(5);
    Kill(*Horde().Enemies.front());

    if (c.Result == EResult::WIN) Kill(SkipToBoss());
    if (c.Result == EResult::LOSE) {
      Kill(Hero());
      // The hero's death is followed by the question of a revive; refusing it settles the loss.
      Combat().OnReviveResult(false);
    }
    // The EXIT case has no step of its own above: it goes back to the lobby with the run still
    // undecided, and that counts as an exit.
    ReturnToLobby();
    Advance(1);

    EXPECT_THAT(announced, ElementsAre(c.Result));
    EXPECT_EQ(AmountOf("Resource", "SOFT") - coinsBefore, c.Coins);
    EXPECT_EQ(User().GetIntStat(Constants::UserStats::TotalCombats), ++runs);
    EXPECT_EQ(User().GetIntStat(Constants::UserStats::TotalWins), 1);
    EXPECT_EQ(sent.back(), (host::AnalyticsEvent{
                               "combat_end", {{"total_combats", runs}, {"combat_result", host::NameOf(c.Result)}}}));
    EXPECT_THAT(PoolsInUse(), IsEmpty());
  }
}

TEST_F(WholeRun, ARunEndsOnlyOnce) {
  StartRun();
  EnemyUnit& boss = SkipToBoss();
  // The exit decides the run, so the boss's death right after it must neither count as a win nor
  // report an error. A second exit, in contrast, is reported and pays nothing.
  Combat().CombatExit();
  Kill(boss);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_EQ(User().GetIntStat(Constants::UserStats::TotalWins), 0);

  const int coins = AmountOf("Resource", "SOFT");
  Combat().CombatExit();
  EXPECT_THAT(TakeErrors(), ElementsAre("Combat already over! Catch and fix!"));
  EXPECT_EQ(AmountOf("Resource", "SOFT"), coins);
}

TEST_F(WholeRun, TheBossFollowsBlinksAndDiesWhereItStands) {
  StartRun();
  Combat().AddXP(2);
  EnemyUnit& boss = SkipToBoss();
  EXPECT_EQ(HealthOf(boss), 20000);

  // Far out of reach, the boss is put back at about 7 units from the origin within one frame.
  boss.Object().SetPosition({40, 0, 0});
  Step();
  EXPECT_NEAR(glm::length(boss.Position()), 7, 0.1f);

  const host::MeshRenderer& model = *boss.Visual->Object().GetComponent<host::MeshRenderer>();
  // A single point of damage is enough for the flash: the added red is strong after 0.1 s and gone
  // after 0.3 s.
  ChangeHealth(boss, -1);
  Advance(0.1f);
  EXPECT_GT(model.AddColor.R, 0.5f);
  Advance(0.2f);
  EXPECT_EQ(model.AddColor, host::Color::Black());

  // Waiting for the first bite makes sure that the boss is close enough to hurt the hero when it
  // dies. Otherwise unchanged health would prove nothing.
  ASSERT_TRUE(StepUntil([] { return HealthOf(Hero()) < 100; }));
  const host::Vec3 place = boss.Position();
  const float health = HealthOf(Hero());
  Kill(boss);
  // The dying boss keeps its place and its pooled object for about one second: still there after
  // 0.9 s, returned after 1.1 s.
  Advance(0.9f);
  EXPECT_EQ(boss.Position(), place);
  EXPECT_EQ(HealthOf(Hero()), health) << "a dead boss does not bite";
  EXPECT_EQ(TheObjectPool::CountInUse("EnemyUnit"), 1);
  Advance(0.2f);
  EXPECT_EQ(TheObjectPool::CountInUse("EnemyUnit"), 0);
}

TEST_F(WholeRun, ABossWithoutADeathAnimationGoesBackAtOnce) {
  // Four earlier wins lead to another boss, EB_TWO, which is returned to the pool in the same
  // frame as its death.
  User().UpdateIntStat(Constants::UserStats::TotalWins, 4);
  StartRun();
  EnemyUnit& boss = SkipToBoss();
  EXPECT_EQ(boss.ID, "EB_TWO");
  Kill(boss);
  EXPECT_EQ(TheObjectPool::CountInUse("EnemyUnit"), 0);
}

}  // namespace
