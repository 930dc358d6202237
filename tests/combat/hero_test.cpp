
/*
 * Checks the hero in a running game: damage taken and dealt, death and revival, the guns on its
 * model, its movement, and the ground that shifts with it. The tests set attributes, input or
 * position directly, let the game run where time matters, and read the hero, its model or the
 * environment. Two of them go through a death, to show that the model is whole again after a
 * revival and in the next run.
 */
#include "combat/ground/environment.h"
#include "combat/ground/environment_block.h"
#include "combat/visuals/player_unit_visual.h"
#include "support/game/game_test.h"

namespace {

using EOp = AttributeModifier::EModifierType;

class TheHero : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartRun();
  }

  static void Set(EAttribute InKind, float InValue) {
    Hero().Attributes->ApplyAttributeModifier({InKind, EOp::SET, InValue});
  }
  static PlayerUnitVisual& Model() { return static_cast<PlayerUnitVisual&>(*Hero().Visual); }
};

TEST_F(TheHero, ArmourScalesDamageButNeverHeals) {
  struct Case {
    float Armor, Change, Health;
  };
  // Armour 0.25 lets 75% through: 50 - 7.5 = 42.5. At 1.5 the bare formula would heal 5, but the
  // loss stops at 0. Healing ignores armour.
  for (const Case& c : {Case{0.25f, -10, 42.5f}, {1, -10, 50}, {1.5f, -10, 50}, {0.25f, 10, 60}}) {
    Set(EAttribute::HEALTH, 50);
    Set(EAttribute::ARMOR, c.Armor);
    ChangeHealth(Hero(), c.Change);
    EXPECT_FLOAT_EQ(HealthOf(Hero()), c.Health) << "armour " << c.Armor << ", change " << c.Change;
  }
}

TEST_F(TheHero, ItsHitsCarryItsCritsAndItsMultiplier) {
  Set(EAttribute::CRIT_CHANCE, 0.25f);
  Set(EAttribute::DAMAGE_MULTIPLIER, 1.5f);
  int crits = 0;
  for (int i = 0; i < 1000; ++i) {
    const AttributeModifier hit =
        AttributeModifiersStatics::Combined(AttributeModifier::AddHealth(-10), Hero().GetDamageAttributeModifiers());
    crits += AttributeModifiersStatics::Crit(hit);
    // 10 * 1.5 = 15, doubled to 30 by a crit.
    ASSERT_EQ(hit.Value, AttributeModifiersStatics::Crit(hit) ? -30 : -15);
  }
  // 1000 * 0.25 = 250, with a standard deviation of about 14, so 50 leaves room for chance.
  EXPECT_NEAR(crits, 250, 50);
}

TEST_F(TheHero, OnlyTheReviveBringsItBack) {
  int deaths = 0;
  host::Listener<Unit&> listener(Combat().PlayerCtr->EventOnPlayerUnitDead, [&](Unit&) { ++deaths; });
  const host::SceneObject* body = Model().RotatedCockpit->Parent();

  for (const int death : {1, 2}) {
    ChangeHealth(Hero(), -500);
    // More damage must not count as a second death, and neither healing, a direct SET nor XP may
    // bring a dead hero back.
    ChangeHealth(Hero(), -1);
    Abilities().AddEffect("EF_HEAL_ALOT");
    Set(EAttribute::HEALTH, 100);
    Combat().PlayerCtr->AddXP(1);
    Advance(0.5f);
    EXPECT_FALSE(Hero().Alive);
    EXPECT_EQ(deaths, death);
    EXPECT_EQ(Combat().State->LevelProgress.CurrentXP, 0);
    EXPECT_NE(Model().RotatedCockpit->Parent(), body);

    Combat().OnReviveResult(true);
    Advance(3);
    EXPECT_EQ(HealthOf(Hero()), 100);
    EXPECT_EQ(Model().RotatedCockpit->Parent(), body);
    EXPECT_TRUE(Model().RotatedCockpit->IsActiveSelf() && Model().WheelTrails->IsActiveSelf());
  }
}

TEST_F(TheHero, ItStartsEachRunSmallAndWhole) {
  Combat().PlayerCtr->AddXP(2);
  Advance(0.3f);  // The level's effect now rides on it.
  // Dies while that effect is running, which must not leave the model scaled or an object out of
  // its pool.
  Kill(Hero());
  Combat().OnReviveResult(false);
  ReturnToLobby();
  EXPECT_THAT(PoolsInUse(), testing::IsEmpty());

  StartRun();
  EXPECT_EQ(Model().Object().LocalScale(), host::Vec3(1));
  EXPECT_TRUE(Model().WheelTrails->IsActiveInHierarchy());
}

TEST_F(TheHero, GunsThatLoadTogetherEachGetOneSocket) {
  Model().EquipGun("AB_GUN", 0);
  Model().EquipGun("AB_GUN", 1);
  Model().EquipGun("AB_LASER", 0);
  Step(3);
  // Two for three calls: the higher level of AB_GUN replaces the lower one, even when both are
  // asked for before a step.
  EXPECT_EQ(Model().Object().GetComponentsInChildren<GunVisual>().size(), 2u);
  EXPECT_EQ(Model().GetMuzzlePoint("AB_GUN")->Parent()->Name, "Left");
  EXPECT_EQ(Model().GetMuzzlePoint("AB_LASER")->Parent()->Name, "Right");
  EXPECT_EQ(Model().GetMuzzlePoint("AB_MELEE"), nullptr);
}

TEST_F(TheHero, APushOverridesItsSteeringAndItCanTurnRightRound) {
  Combat().PlayerCtr->SetEnabled(false);
  Movement2D& movement = *Hero().Movement;
  movement.SetMoveInput({0, -1.4f});
  movement.LookAt = {0, -1};
  movement.ApplyImpulse({{1, 0}, 8, 0.5f});
  Advance(1.5f);
  // Pushed at 8 for 0.5 seconds, it goes 4 sideways. Steering counts for the remaining second, at
  // speed 5, and an input of length 1.4 makes it no faster.
  EXPECT_NEAR(Hero().Position().x, 4, 0.2f);
  EXPECT_NEAR(Hero().Position().y, -5, 0.2f);
  EXPECT_LT(Hero().VisualFrontDirection().y, -0.99f);
}

TEST_F(TheHero, TheGroundKeepsToTheBlockThatItEnteredFirst) {
  const InfiniteEnvironmentBuilder& ground = *Combat().Env->IEBuilder;
  const auto centre = [&] {
    host::Int2 sum{0};
    for (const EnvironmentBlock* block : ground.ActiveBlocks) sum += host::Int2(block->Object().Position());
    return sum / 9;
  };
  // Blocks are 20 apart, so the edge between 0 and 20 lies at 10: standing on it changes nothing,
  // while 12 moves the centre.
  for (const auto& [place, expected] : {std::pair<host::Vec2, host::Int2>{{0, 0}, {0, 0}},
                                        {{10, 0}, {0, 0}},
                                        {{12, 0}, {20, 0}},
                                        {{32, 12}, {40, 20}}}) {
    Hero().Object().SetPosition(host::OnGround(place));
    Step(3);
    EXPECT_EQ(ground.ActiveBlocks.size(), 9u);
    EXPECT_EQ(centre(), expected) << place.x;
  }

  ReturnToLobby();
  // Only the first block stays, back at the origin, however far the hero went.
  EXPECT_THAT(ground.Object().GetComponentsInChildren<EnvironmentBlock>(),
              testing::ElementsAre(ground.InitialBlock.Get()));
  EXPECT_EQ(ground.InitialBlock->Object().Position(), host::Vec3(0));
}

}  // namespace
