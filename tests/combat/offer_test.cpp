
/*
 * Checks what a run offers the hero: the candidates for an offer, the contents of a chest, and the
 * weighted draw of keys. SetUp starts a run, the tests add abilities to the hero, and the offered
 * pairs are compared as strings such as AB_GUN_1, an id followed by a level. The draw is tested
 * apart from the run's own content, on a small weights file written for it.
 */
#include "support/game/game_test.h"

namespace {

using testing::UnorderedElementsAre;

class Offer : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartRun();
  }

  static std::vector<std::string> Keys(const std::vector<AbilityUIDLevelpair>& InPairs) {
    std::vector<std::string> keys;
    for (const AbilityUIDLevelpair& pair : InPairs) keys.push_back(pair.ToString());
    return keys;
  }
  // Asks for ten, more than the five candidates there are at the start, so the result is the whole
  // set and not a selection from it.
  static std::vector<std::string> Candidates(bool bIgnoreLimits = false) {
    return Keys(Combat().PlayerCtr->GetAbilitiesToSelect(10, bIgnoreLimits));
  }
};

TEST_F(Offer, AFullGroupOffersOnlyItsUpgrades) {
  EXPECT_THAT(Candidates(), UnorderedElementsAre("AB_GUN_0", "AB_LASER_0", "AB_ORBIT_0", "AB_SPEED_0", "AB_LUCK_0"));

  Abilities().AddAbility({"AB_GUN", 0});
  Abilities().AddAbility({"AB_LASER", 0});
  Abilities().AddAbility({"AB_SPEED", 0});
  // Gun and laser together shut out AB_ORBIT_0, while AB_LUCK_0 stays open beside AB_SPEED, so the
  // two groups fill up separately. Ignoring the limits brings back only the orbit: AB_LASER is
  // absent from both lists.
  EXPECT_THAT(Candidates(), UnorderedElementsAre("AB_GUN_1", "AB_SPEED_1", "AB_LUCK_0"));
  EXPECT_THAT(Candidates(true), UnorderedElementsAre("AB_GUN_1", "AB_ORBIT_0", "AB_SPEED_1", "AB_LUCK_0"));
}

TEST_F(Offer, TheChestPutsUpgradesFirst) {
  Abilities().AddAbility({"AB_GUN", 0});
  // Only the gun can be upgraded here, so the first place is fixed and the other two may hold
  // anything.
  EXPECT_THAT(Keys(Combat().PlayerCtr->GetBonusAbilities()), testing::ElementsAre("AB_GUN_1", testing::_, testing::_));

  Abilities().AddAbility({"AB_ORBIT", 0});
  Abilities().AddAbility({"AB_SPEED", 0});
  EXPECT_THAT(Keys(Combat().PlayerCtr->GetBonusAbilities()),
              UnorderedElementsAre("AB_GUN_1", "AB_ORBIT_1", "AB_SPEED_1"));
}

TEST_F(Offer, TheDrawFollowsTheWeightsAndNeverRepeats) {
  // LIGHT_0 gets weight 1 by its full key, HEAVY_0 gets 3 from the first entry of the HEAVY list,
  // and UNWEIGHTED_0 has none and must not be drawn.
  WriteContent("weights.json", R"({"WeightData": [{"Str": "LIGHT_0", "Int": 1}], "Weights": {"HEAVY": [3]}})");
  const AbilitySelectionConfig& weights = *host::Assets::Get().File<AbilitySelectionConfig>("weights.json");

  int heavyFirst = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::vector<std::string> drawn = weights.GetAbilities({"LIGHT_0", "UNWEIGHTED_0", "HEAVY_0"}, 2);
    ASSERT_THAT(drawn, UnorderedElementsAre("LIGHT_0", "HEAVY_0"));
    heavyFirst += drawn.front() == "HEAVY_0";
  }
  // HEAVY_0 should come first in 3 / (3 + 1) of the draws, 750 of 1000. The standard deviation is
  // about 14, so a margin of 50 rarely fails by chance.
  EXPECT_NEAR(heavyFirst, 750, 50);

  EXPECT_THAT(weights.GetAbilities({"UNWEIGHTED_0"}, 1), testing::IsEmpty());
  EXPECT_EQ(TakeErrors().size(), 12u);
}

}  // namespace
