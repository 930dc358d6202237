/*
 * Covers what the player owns and what is saved of it: the item store with its change events,
 * statistics, the quadratic curve, and the trophy road that uses such a curve for the progress its
 * levels require. The store tests record each change through a listener, and the road tests raise
 * the progress and claim rewards. Several of them call Restart between saving and loading, so that
 * the values must come from the save and not from memory.
 */
#include <climits>

#include "framework/framework_test.h"
#include "framework/inventory/f_stats.h"
#include "framework/inventory/item_store.h"
#include "framework/inventory/trophy_road.h"
#include "framework/persistence/persistence.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Item Coins(int InAmount) { return {"Resource", "SOFT", InAmount}; }

class Inventory : public FrameworkTest {
 protected:
  ItemStore Inv;
  /// The amount after each change, and the change.
  std::vector<std::pair<int, int>> Changes;
  // Declared after the store it listens to and the list it fills, so it is built last and
  // destroyed first.
  host::Listener<const Item&, int, bool> Watch{Inv.EventOnItemChanged, [this](const Item& InItem, int InDelta, bool) {
                                                 Changes.emplace_back(InItem.Amount, InDelta);
                                               }};
};

TEST_F(Inventory, ARemovalTakesAllOrNothingAndEveryChangeIsReported) {
  Inv.Add({Coins(50), Coins(25)});
  EXPECT_TRUE(Inv.Has(Coins(75)));
  EXPECT_FALSE(Inv.Has(Coins(76)));

  // 80 are asked for and 75 are there: nothing is taken, no change is reported, and Remained holds
  // the 5 that are missing.
  const ItemStore::Removal refused = Inv.Remove(Coins(80));
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.Remained, Coins(5));

  const Item unknown{"Unit", "P_NONE", 2};
  // With the flag set, each entry is handled on its own. The unknown item comes back as it was,
  // while the coins come back as what the store still holds: 75 - 70 = 5, then 0. At zero the item
  // goes, and with it the then empty type.
  EXPECT_THAT(Inv.Remove({unknown, Coins(70), Coins(5)}, true), ElementsAre(unknown, Coins(5), Coins(0)));
  EXPECT_EQ(Inv.Get("Resource"), nullptr);
  EXPECT_THAT(Changes, ElementsAre(std::pair(50, 50), std::pair(75, 25), std::pair(5, -70), std::pair(0, -5)));
}

TEST_F(Inventory, AnAmountStopsAtTheLimit) {
  Inv.Add(Coins(INT_MAX - 10));
  Inv.Add(Coins(100));
  // The change reported is what was really added: 10, not the 100 asked for.
  EXPECT_EQ(Changes.back(), std::pair(INT_MAX, 10));
  Inv.Remove(Coins(-5));
  EXPECT_EQ(Inv.Get("Resource", "SOFT")->Amount, INT_MAX);
  EXPECT_EQ(Coins(INT_MAX) + Coins(1), Coins(INT_MAX));
  EXPECT_EQ(Coins(INT_MIN) - Coins(1), Coins(INT_MIN));
}

TEST_F(Inventory, AListenerMayChangeItInTheMiddleOfAChange) {
  // Reacts to the removal by adding fifty new items and three coins while Remove is still at work.
  // Additions are skipped at the top, or the listener would call itself without end.
  host::Listener<const Item&, int, bool> refund(Inv.EventOnItemChanged, [&](const Item& InItem, int InDelta, bool) {
    if (InDelta >= 0) return;
    for (int i = 0; i < 50; ++i) Inv.Add(Item{"Resource", std::to_string(i), 1});
    Inv.Add(Item{InItem.Type, InItem.UID, 3});
  });
  Inv.Add(Coins(10));
  // The argument refers to an item inside the store itself, which the listener then enlarges. All
  // 10 coins go and the 3 added on the way remain.
  Inv.Remove(*Inv.Get("Resource", "SOFT"), true, true);
  EXPECT_TRUE(Inv.Has(Coins(3)));
}

TEST_F(Inventory, ItemsKeepTheirOrderAndStatisticsTheirValuesInASave) {
  // The ids are not in alphabetical order, so a store that sorted them would fail after loading.
  for (const char* id : {"AB_SAW", "AB_GUN", "AB_MINE"}) Inv.Add(Item{"Ability", id, 1});
  FStats stats = FStats::New();
  stats.DeltaStat("Stat_TotalWins", 1);
  EXPECT_EQ(stats.DeltaStat("", 1), 0);
  Persistence::SaveEncrypted("Inv", Inv);
  Persistence::SaveEncrypted("Stats", stats);
  Restart();

  using testing::Key;
  EXPECT_THAT(*Persistence::GetEncrypted<ItemStore>("Inv").Get("Ability"),
              ElementsAre(Key("AB_SAW"), Key("AB_GUN"), Key("AB_MINE")));
  const auto saved = Persistence::GetEncrypted<FStats>("Stats");
  EXPECT_EQ(saved.GetFloat("Stat_TotalWins"), 1);
  EXPECT_EQ(saved.GetString("DateTime_Created"), "06/15/2030 12:00:00");
}

TEST(Curves, GiveTheRootThatIsNotNegativeOrNone) {
  struct Case {
    QuadraticFunction Curve;
    float Value;
    std::optional<float> Root;
  };
  // Each root solves A*x*x + B*x + C = value: 2x + 1 = 5 gives 2, and x*x + 10 = 9 has no
  // solution. A constant curve has no root to find and returns the value itself, 7.
  for (const Case& c : {Case{{1, 0, 0}, 9, 3},
                        {{0, 2, 1}, 5, 2},
                        {{0, 0, 4}, 7, 7},
                        {{1, -4, 4}, 0, 2},
                        {{-1, 0, 9}, 0, 3},
                        {{1, 0, 10}, 9, std::nullopt}}) {
    EXPECT_EQ(c.Curve.GetPositiveRootFor(c.Value), c.Root) << c.Curve.A << " " << c.Curve.B << " " << c.Curve.C;
  }
}

class Road : public FrameworkTest {
 protected:
  Road() {
    Config.SaveKey = "Road";
    Config.Rewards = {Coins(0), Coins(10), Coins(20)};
    // Level n needs 10 * n * n points: 0, 10, 40, 90. Rewards are looked up by level, and the list
    // ends at level 2.
    Config.Requirements = {10, 0, 0};
  }
  TrophyRoad Load() { return TrophyRoadStatics::Load(&Config).value(); }

  TrophyRoadConfig Config;
};

TEST_F(Road, EveryLevelPassedWaitsToBeClaimedOnceAlsoAcrossGames) {
  TrophyRoad road = Load();
  // 45 points pass the levels at 10 and 40, so two are gained. The progress then reads 40, 45, 90
  // (this level, now, next level), and (45 - 40) / (90 - 40) = 0.1.
  EXPECT_EQ(road.SetProgress(45), 2);
  EXPECT_EQ(road.CurrentProgress, host::Int3(40, 45, 90));
  EXPECT_FLOAT_EQ(TrophyRoadStatics::NormalizedProgress(road.CurrentProgress), 0.1f);
  EXPECT_EQ(road.UpdateProgress(15), 0);
  EXPECT_EQ(road.ClaimReward(1), Coins(10));
  Restart();

  road = Load();
  EXPECT_EQ(road.ClaimReward(1), std::nullopt);
  // 45 + 15 + 30 = 90 reaches level 3, which has no reward in the list and therefore shows as an
  // empty item.
  EXPECT_EQ(road.UpdateProgress(30), 1);
  EXPECT_THAT(road.GetUnclaimedRewards(), ElementsAre(Coins(20), Item()));
  // Claiming level 3 yields nothing but still takes it off the list, which leaves level 2.
  EXPECT_EQ(road.ClaimReward(3), std::nullopt);
  EXPECT_THAT(road.UnclaimedReward, ElementsAre(2));
}

TEST_F(Road, ItsLevelStaysWhenTheCurveNeverReachesTheCount) {
  // This curve is 10x - x*x, which gives 16 at level 2 and peaks at 25 at level 5. A count of 26
  // has no level at all, so the road keeps the one it had.
  Config.Requirements = {-1, 10, 0};
  TrophyRoad road = Load();
  road.SetProgress(16);
  EXPECT_EQ(road.SetProgress(26), 0);
  EXPECT_EQ(road.CurrentLevel, 2);
}

TEST_F(Road, AnInvalidSaveGivesANewRoadAndNoConfigurationGivesNone) {
  TrophyRoad invalid;
  // A negative level makes the whole save invalid, so the unclaimed reward stored with it is
  // dropped as well.
  invalid.CurrentLevel = -1;
  invalid.UnclaimedReward = {1};
  Persistence::SaveEncrypted("Road", invalid);
  EXPECT_EQ(Load().CurrentProgress, host::Int3(0, 0, 10));
  EXPECT_THAT(Load().UnclaimedReward, IsEmpty());

  EXPECT_FALSE(TrophyRoadStatics::Load(nullptr));
  EXPECT_THAT(TakeErrors(), ElementsAre("Something went wrong!"));
}

}  // namespace
