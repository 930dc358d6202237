
/*
 * Checks the areas that change or track the units inside them. A test spawns a round collider with
 * one trigger component, starts that through BeginPlay and lets enemies in, then compares their
 * health or speed, or the unit that the tracker reports. The area spans x from 5 to 11, so enemies
 * placed around 8 stand inside it.
 */
#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "abilities/triggers/trigger_2d_attribute_modifier_over_time.h"
#include "abilities/triggers/trigger_2d_units_tracker.h"
#include "support/game/game_test.h"

namespace {

class Triggers : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartRun();
  }

  /// An area of radius 3 around (8, 0).
  template <class T>
  T& SpawnArea() {
    host::SceneObject& area = Spawn(
        R"({"layer": "DamageEnemy", "position": [8, 0, 0], "components": {"CircleCollider": {"bTrigger": true, "Radius": 3}}})");
    return area.AddComponent<T>();
  }
};

TEST_F(Triggers, AnAreaHitsAfterItsDelayAndThenByItsPeriod) {
  auto& area = SpawnArea<Trigger2DAttributeModifierOverTime>();
  area.DelayCooldown = {0.5f, 1};
  area.BeginPlay(AttributeModifier::AddHealth(-1), {});
  const EnemyUnit& enemy = SpawnEnemy("E_POST", {8, 0});

  // The clock reads 0.4, 0.6, 1.4 and 1.6, so the hits fall near 0.5 and 1.5.
  for (const auto& [seconds, health] : {std::pair{0.4f, 20}, {0.2f, 19}, {0.8f, 19}, {0.2f, 18}}) {
    Advance(seconds);
    EXPECT_EQ(HealthOf(enemy), health);
  }
}

TEST_F(Triggers, AUnitThatWasLetGoIsNotHitAgain) {
  auto& area = SpawnArea<Trigger2DAttributeModifierOverTime>();
  area.DelayCooldown = {0.1f, 0.1f};
  // Enough to kill an E_POST, whose health is 20, with one hit.
  area.BeginPlay(AttributeModifier::AddHealth(-20), {});
  SpawnEnemy("E_POST", {7, 0});
  SpawnEnemy("E_POST", {9, 0});

  // The first hit takes the other enemy out of the area too, in the middle of the walk.
  int hits = 0;
  host::Listener<const AttributeModifier&> listener(area.EventOnAttribMFApplied, [&](auto&) {
    ++hits;
    Horde().AddEffectToEnemies("EF_KILL_ALL");
  });
  Advance(0.2f);
  // If the area still held a unit that has died, that unit's next use would be hit here, far
  // outside.
  const EnemyUnit& reused = SpawnEnemy("E_POST", {-8, 0});
  Advance(1);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(HealthOf(reused), 20);
}

TEST_F(Triggers, ASlowAndAFreezeThatOverlapLeaveTheSpeedAsItWas) {
  auto& zone = SpawnArea<Trigger2DAttributeModifier>();
  zone.bRemoveOnExit = true;
  zone.BeginPlay({EAttribute::SPEED, AttributeModifier::EModifierType::MULTIPLY, 0.5f}, {});
  const EnemyUnit& enemy = SpawnEnemy("E_BITER", {8, 0});
  Step();
  EXPECT_EQ(enemy.Movement->Speed, 1);

  Horde().AddEffectToEnemies("EF_SPEED_SET0");
  Advance(1);
  // The slow ends while the freeze still holds, so the speed must stay near 0 now and return to
  // the full 2 later, not to 1 or 4.
  zone.Object().SetActive(false);
  EXPECT_LT(enemy.Movement->Speed, 0.01f);
  EXPECT_EQ(TheObjectPool::CountInUse("VFX_Freeze"), 1);
  Advance(3);
  EXPECT_EQ(enemy.Movement->Speed, 2);
  EXPECT_EQ(TheObjectPool::CountInUse("VFX_Freeze"), 0);
}

TEST_F(Triggers, ATrackerListensOnlyOnceBegun) {
  auto& tracker = SpawnArea<Trigger2DUnitsTracker>();
  SpawnEnemy("E_POST", {8, 0});
  Step();
  EXPECT_EQ(tracker.GetNearestUnit({8, 0, 0}), nullptr);

  tracker.BeginPlay();
  EnemyUnit& first = SpawnEnemy("E_POST", {8, 2});
  EnemyUnit& second = SpawnEnemy("E_POST", {8, -2});
  Step();
  // Both are 2 away, and the first to enter wins. The enemy from before BeginPlay stands at
  // distance 0 but is not known to the tracker.
  EXPECT_EQ(tracker.GetNearestUnit({8, 0, 0}), &first);
  Kill(first);
  EXPECT_EQ(tracker.GetNearestUnit({8, 0, 0}), &second);
}

}  // namespace
