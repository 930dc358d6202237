
/*
 * Checks how the hero's abilities are added, replaced, triggered and dropped in a running game.
 * Each test starts a run and adds abilities by id and level; those about timing then advance the
 * game by hand. Abilities that act on a trigger are counted through the hero's RANGE, which serves
 * as a counter above its starting 5.
 */
#include "support/game/game_test.h"

namespace {

class OwnedAbilities : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartRun();
  }

  /// Of the abilities that carry EF_COUNT.
  static float Activations() { return ValueOf(Hero(), EAttribute::RANGE) - 5; }
};

TEST_F(OwnedAbilities, ANewLevelReplacesTheOldOneEvenBeforeThatHasActed) {
  Abilities().AddAbility({"AB_SPEED", 0});
  Abilities().AddAbility({"AB_SPEED", 1});
  Abilities().AddAbility({"AB_ORBIT", 0});
  Advance(1);
  EXPECT_EQ(ValueOf(Hero(), EAttribute::SPEED), 7);
  EXPECT_EQ(TheObjectPool::CountInUse("Kept"), 1) << "without a delay, the amount does not count";

  Abilities().AddAbility({"AB_ORBIT", 1});
  Advance(1);
  // Three, not four: the object of level 0 went back to its pool when level 1 took over.
  EXPECT_EQ(TheObjectPool::CountInUse("Kept"), 3);
  EXPECT_EQ(Abilities().EffectsRelatedGameObjects().size(), 3u);
  // Both abilities are at level 1, so the sum is 2.
  EXPECT_EQ(Abilities().GetCummulativeAbilitesLevel(), 2);

  ReturnToLobby();
  EXPECT_THAT(PoolsInUse(), testing::IsEmpty());
}

TEST_F(OwnedAbilities, ANewLevelKeepsItsAbilitysPlaceAndANewAbilityComesLast) {
  for (const char* uid : {"AB_GUN", "AB_ORBIT", "AB_SPEED"}) Abilities().AddAbility({uid, 0});
  Abilities().AddAbility({"AB_GUN", 1});
  Abilities().AddAbility({"AB_ORBIT", 1});
  Abilities().AddAbility({"AB_LASER", 0});
  std::vector<std::string> owned;
  for (const AbilityUIDLevelpair& pair : Abilities().GetAbilities()) owned.push_back(pair.ToString());
  EXPECT_THAT(owned, testing::ElementsAre("AB_GUN_1", "AB_ORBIT_1", "AB_SPEED_0", "AB_LASER_0"));
}

TEST_F(OwnedAbilities, ALevelThatTheTableLacksLeavesTheOwnedOne) {
  Abilities().AddAbility({"AB_SPEED", 1});
  Abilities().AddAbility({"AB_SPEED", 2});
  EXPECT_EQ(Abilities().GetAbilityLevel("AB_SPEED"), 1);
  // An ability that is not owned reports -1, since 0 is a real level.
  EXPECT_EQ(Abilities().GetAbilityLevel("AB_GUN"), -1);
  EXPECT_THAT(TakeErrors(), testing::Contains("Unable to find Ability Implementation: AB_SPEED_2"));
}

TEST_F(OwnedAbilities, ACooldownRunsInGameTimeUntilTheRunIsOver) {
  Abilities().AddAbility({"AB_PULSE", 0});
  EXPECT_EQ(Activations(), 1);
  // The first activation came at once; 4.1 seconds bring two more.
  Advance(4.1f);
  EXPECT_EQ(Activations(), 3);

  Combat().TogglePause(true);
  // Five seconds paused and five after the exit add nothing.
  Advance(5);
  Combat().TogglePause(false);
  Combat().CombatExit();
  Advance(5);
  EXPECT_EQ(Activations(), 3);
}

TEST_F(OwnedAbilities, AGunWaitsForAnEnemyWithinRange) {
  // Just outside the range: at 5.01 the gun holds its fire for 3 seconds, at 5 it hits within 0.6.
  EnemyUnit& enemy = SpawnEnemy("E_POST", {5.01f, 0});
  Abilities().AddAbility({"AB_GUN", 0});
  Advance(3);
  EXPECT_EQ(HealthOf(enemy), 20);

  enemy.Object().SetPosition({5, 0, 0});
  Advance(0.6f);
  EXPECT_EQ(HealthOf(enemy), 10);
  EXPECT_GT(Hero().RotatedTransform->Forward().x, 0.99f) << "the cockpit aims";
}

TEST_F(OwnedAbilities, ATrailCountsOnlyTheWayThatIsSteered) {
  Abilities().AddAbility({"AB_TRAIL", 0});
  Advance(2);
  EXPECT_EQ(Activations(), 0);

  Combat().PlayerCtr->SetEnabled(false);
  Hero().Movement->SetMoveInput({0.4f, 0});  // A unit for each tick.
  Advance(2.1f);
  EXPECT_EQ(Activations(), 2);
}

TEST_F(OwnedAbilities, LuckFirstGrantsAnotherAbility) {
  std::vector<std::string> granted;
  host::Listener<const AbilityUIDLevelpair&> listener(
      Abilities().EventOnAddAbility, [&](const AbilityUIDLevelpair& InPair) { granted.push_back(InPair.AbilityUID); });
  Abilities().AddAbility({"AB_LUCK", 0});
  // The event for AB_LUCK comes last, after that of the ability it grants. Which one that is stays
  // open.
  EXPECT_THAT(granted, testing::ElementsAre(testing::Ne("AB_LUCK"), "AB_LUCK"));
}

}  // namespace
