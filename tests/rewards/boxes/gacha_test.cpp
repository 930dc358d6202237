/*
 * Checks the random reward boxes, from a single weighted draw up to a configuration of boxes and
 * multi boxes. The box tests build their entries in code, and the later ones write a JSON
 * configuration, load it and hand it to a spawned component through Init. Draws are random, so the
 * tests open boxes many times and compare shares or the set of values seen. Lookups of unknown ids
 * give null or empty results.
 */
#include "rewards/boxes/gacha.h"

#include <set>

#include "rewards/boxes/gacha_box.h"
#include "rewards/boxes/gacha_config_so.h"
#include "rewards/components.h"
#include "support/host_test.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The amounts default to exactly one, so tests that are only about weights can leave them out.
GachaItem Entry(std::string InUID, int InWeight, int InLeast = 1, int InMost = 1) {
  return {{"Resource", std::move(InUID), InLeast, InMost}, InWeight};
}

GachaBox BoxOf(std::vector<GachaItem> InEntries) {
  GachaBox box;
  box.InitBoxWithData({"BOX", std::move(InEntries)});
  return box;
}

using GachaBoxes = HostTest;

TEST_F(GachaBoxes, ARewardIsPickedInProportionToItsWeightAndNeverWithout) {
  struct Case {
    std::vector<int> Weights;
    std::vector<int> PerThousand;
  };
  for (const Case& c : {Case{{5, 3, 2}, {500, 300, 200}}, {{0, 1}, {0, 1000}}, {{1, 0, 1}, {500, 0, 500}}}) {
    std::vector<GachaItem> entries;
    // The id is the entry's index, which lets the count below find its slot from the reward alone.
    for (std::size_t i = 0; i < c.Weights.size(); ++i) entries.push_back(Entry(std::to_string(i), c.Weights[i]));
    std::vector<int> counts(entries.size());
    for (const Item& reward : BoxOf(entries).OpenBox(4000)) ++counts[std::stoi(reward.UID)];

    for (std::size_t i = 0; i < counts.size(); ++i) {
      const int expected = c.PerThousand[i];
      // 4000 draws divided by 4 are draws per thousand: a weight of 5 in 10 should give about 500.
      // The margin of 30 is nearly four standard deviations there, but a weight of zero gets no
      // margin, as it must never be drawn.
      EXPECT_NEAR(counts[i] / 4.0, expected, expected == 0 ? 0 : 30) << "entry " << i << " of " << c.Weights.size();
    }
  }
}

TEST_F(GachaBoxes, AnAmountIsDrawnFromItsWholeRange) {
  struct Case {
    int Least, Most;
    std::set<int> Amounts;
  };
  // Both ends of the range can be drawn. A most of 0, below the least, means a fixed amount, so 5
  // and 0 always give 5.
  for (const Case& c : {Case{2, 4, {2, 3, 4}}, {7, 7, {7}}, {5, 0, {5}}}) {
    std::set<int> amounts;
    for (const Item& reward : BoxOf({Entry("SOFT", 1, c.Least, c.Most)}).OpenBox(200)) {
      amounts.insert(reward.Amount);
      // The drawn reward carries no range any more; its maximum is 0.
      EXPECT_EQ(reward, (Item{"Resource", "SOFT", reward.Amount, 0}));
    }
    EXPECT_EQ(amounts, c.Amounts) << c.Least << " to " << c.Most;
  }
}

TEST_F(GachaBoxes, AnOpeningDrawsThatManyTimes) {
  const GachaBox box = BoxOf({Entry("SOFT", 1)});
  EXPECT_THAT(box.OpenBox(0), IsEmpty());
  // A negative count acts like zero and logs nothing, as the errors taken at the end show.
  EXPECT_THAT(box.OpenBox(-2), IsEmpty());
  EXPECT_EQ(box.OpenBox(3).size(), 3);

  const GachaBox empty = BoxOf({});
  EXPECT_THAT(empty.OpenBox(2), IsEmpty());
  EXPECT_FALSE(empty.GetPossibleRewards());
  EXPECT_THAT(TakeErrors(), ElementsAre("Rewards are null!", "Rewards are null!"));
}

TEST_F(GachaBoxes, WeightsThatAllowNothingAreLoggedAndGiveAnEntryAsConfigured) {
  // Neither pair has a positive total, so no entry can be chosen by weight.
  for (const std::vector<int>& weights : {std::vector{0, 0}, {-2, 0}}) {
    const GachaBox box = BoxOf({Entry("A", weights[0], 2, 4), Entry("B", weights[1], 6, 8)});
    for (const Item& reward : box.OpenBox(20))
      EXPECT_TRUE(reward == (Item{"Resource", "A", 2, 4}) || reward == (Item{"Resource", "B", 6, 8}))
          << reward.ToString();
    // Each of the 20 draws logs its own error and still returns an entry, with its range left in
    // place instead of an amount drawn from it.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(20, "Couldn't generate reward by weight!"));
  }
}

TEST_F(GachaBoxes, ThePossibleRewardsNameEachRewardOnceWithItsWidestRange) {
  const GachaBox box = BoxOf({Entry("SOFT", 1, 1, 5),
                              Entry("GEM", 1, 2, 2),
                              Entry("SOFT", 0, 3, 10),
                              {{"Ability", "SOFT", 1, 1}, 1},
                              Entry("SOFT", 1, 4, 4)});
  // The SOFT resource joins 1 to 5, 3 to 10 and 4 to 4 into 1 to 10. Even the entry of weight zero
  // widens it. The ability of the same id stays apart because its type differs, and the order is
  // that of first appearance.
  EXPECT_THAT(*box.GetPossibleRewards(), ElementsAre(Item{"Resource", "SOFT", 1, 10}, Item{"Resource", "GEM", 2, 2},
                                                     Item{"Ability", "SOFT", 1, 1}));
}

class Gachas : public HostTest {
 protected:
  Gachas() {
    RegisterRewardsComponents(Settings.Components);
    // ONE is listed twice with different rewards, so the reward tells which box was opened. MIX
    // also names a box that does not exist.
    WriteContent("gacha.json", R"({
      "Boxes": [
        {"BoxUID": "ONE", "RewardsList": [{"Item": {"Type": "Resource", "UID": "SOFT", "Amount": 1}, "Weight": 1}]},
        {"BoxUID": "ONE", "RewardsList": [{"Item": {"Type": "Resource", "UID": "GEM", "Amount": 1}, "Weight": 1}]},
        {"BoxUID": "TWO", "RewardsList": [{"Item": {"Type": "Resource", "UID": "GEM", "Amount": 1}, "Weight": 1}]}
      ],
      "MultiBoxes": [{"UID": "MIX", "GachaBoxes": [
        {"UID": "ONE", "Amount": 1, "MaxAmount": 3}, {"UID": "MISSING", "Amount": 2, "MaxAmount": 2},
        {"UID": "TWO", "Amount": 2, "MaxAmount": 2}
      ]}]
    })");
  }

  Gacha& SpawnGacha(std::string_view InConfig) {
    Gacha& gacha = *Spawn(R"({"components": {"Gacha": {}}})").GetComponent<Gacha>();
    gacha.Init(host::Assets::Get().File<GachaConfigSO>(InConfig));
    return gacha;
  }
};

TEST_F(Gachas, AMultiBoxOpensEachBoxBelowItsMaximumAndPassesOverAnUnknownOne) {
  const Gacha& gacha = SpawnGacha("gacha.json");
  std::set<int> draws;
  for (int i = 0; i < 100; ++i) {
    const std::vector<Item> rewards = gacha.OpenMultiBox("MIX");
    const auto soft = std::ranges::count(rewards, std::string("SOFT"), &Item::UID);
    draws.insert(static_cast<int>(soft));
    // This relies on the SOFT rewards coming first, in the order of the boxes. What follows them
    // must be exactly the two from TWO, with nothing from MISSING.
    ASSERT_THAT(std::vector(rewards.begin() + soft, rewards.end()),
                ElementsAreArray(std::vector(2, Item{"Resource", "GEM", 1})));
  }
  // The upper end is left out here, unlike in an item's amount: 1 to 3 opens the box once or
  // twice. Equal ends, as for TWO, open it exactly that often.
  EXPECT_EQ(draws, (std::set{1, 2}));
  EXPECT_THAT(gacha.OpenMultiBox("NONE"), IsEmpty());
  EXPECT_THAT(gacha.OpenMultiBox(""), IsEmpty());
  EXPECT_EQ(gacha.GetMultiBox(""), nullptr);
}

TEST_F(Gachas, TheFirstBoxOfAnIdIsTheOneThatOpens) {
  const auto* config = host::Assets::Get().File<GachaConfigSO>("gacha.json");
  // Comparing addresses shows that the first entry is found, and that the lookup points into the
  // configuration instead of at a copy.
  EXPECT_EQ(config->Get("ONE"), &config->Boxes[0]);
  EXPECT_EQ(config->Get("NONE"), nullptr);
  EXPECT_EQ(config->GetMultiBox("MIX"), &config->MultiBoxes[0]);

  const Gacha& gacha = SpawnGacha("gacha.json");
  EXPECT_THAT(*gacha.OpenBox("ONE", 1), ElementsAre(Item{"Resource", "SOFT", 1}));
  EXPECT_THAT(*gacha.GetPossibleReward("TWO"), ElementsAre(Item{"Resource", "GEM", 1}));
  EXPECT_FALSE(gacha.OpenBox("NONE", 1));
  EXPECT_FALSE(gacha.GetPossibleReward("NONE"));
}

TEST_F(Gachas, AConfigurationWithoutBoxesIsAnErrorAndGivesNone) {
  WriteContent("empty.json", R"({"MultiBoxes": [{"UID": "MIX", "GachaBoxes": [{"UID": "ONE", "Amount": 1}]}]})");
  Gacha& gacha = SpawnGacha("empty.json");
  EXPECT_THAT(TakeErrors(), ElementsAre("GACHA boxes config is empty!"));
  EXPECT_THAT(gacha.GachaBoxes, IsEmpty());
  // The multi box is configured, but without any boxes there is nothing for it to open.
  EXPECT_THAT(gacha.OpenMultiBox("MIX"), IsEmpty());

  gacha.Init(host::Assets::Get().File<GachaConfigSO>("gacha.json"));
  // Init may be called again, and null clears what the full configuration had filled in.
  gacha.Init(nullptr);
  EXPECT_TRUE(gacha.GachaBoxes.empty() && gacha.MultiBoxes.empty());
}

}  // namespace
