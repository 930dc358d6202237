
/*
 * Plays runs with pickups on the field and checks when they appear, who gets them and what becomes
 * of them. Experience pickups are spawned through the horde's XP controller and end up in the
 * run's LevelProgress; the other kinds are chosen by the spawner from the state of the run, such
 * as the hero's health or the number of enemies. The tests change that state, let some frames
 * pass, and then look at the progress, the object pool and the spawner.
 */
#include "combat/pickups/combat_pickup_spawner.h"
#include "combat/pickups/experience_pickups_controller.h"
#include "combat/pickups/pickup.h"
#include "support/game/game_test.h"

namespace {

class Pickups : public GameTest {
 protected:
  static ExperiencePickupsController& XP() { return *Horde().XPController; }
  static CombatPickupSpawner& Spawner() { return *Combat().PickupSpawner; }
  static const PlayerExperienceProgress& Progress() { return Combat().State->LevelProgress; }

  /// One of each kind may lie on the field, 10 s after the last.
  void StartRunWithPickups() {
    LaunchWith("pickups", R"({"Data": [
      {"ID": "KILL_ALL_ENEMIES", "Limit": 1}, {"ID": "FREEZE_ALL_ENEMIES", "Limit": 1}, {"ID": "XP_MAGNET", "Limit": 1},
      {"ID": "HEAL", "Limit": 1, "Delay": 10}, {"ID": "ABILITY_BONUS", "Limit": 1}, {"ID": "RES_SOFT"}]})");
    StartRun();
  }
};

TEST_F(Pickups, ArrivalsWaitWhileALevelsOfferIsOpen) {
  StartRun();
  // Stands in for the offer screen by pausing the run at each new level. The five pickups are
  // worth one point each: two arrive and pause the run, two more do so after the pause is lifted,
  // and the last comes alone, which gives 2, 4 and 5. Without the wait, all five would arrive in
  // the first second.
  host::Listener<int, int, int, int> offer(Combat().State->EventOnNewLevel,
                                           [](auto...) { Combat().TogglePause(true); });
  for (int i = 0; i < 5; ++i) XP().SpawnXPPickup({8, 0, 0});
  Horde().ActivateXPMagnet();

  for (const int xp : {2, 4, 5}) {
    Advance(1);
    EXPECT_EQ(Progress().CurrentXP, xp);
    Combat().TogglePause(false);
  }
  EXPECT_EQ(TheObjectPool::CountInUse("Pickup_XP"), 0);
}

TEST_F(Pickups, ExperienceIsCappedAndWhatIsLeftBehindGivesNothing) {
  StartRun();
  XP().SpawnPickupsAroundThePos({8, 0, 0}, 120);
  // 120 points are asked for, but no more than 100 lie on the field at a time.
  EXPECT_EQ(Combat().ActiveXPAmount(), 100);
  Step();
  // The hero is now 20 units from where the pickups were spawned. They go back to the pool without
  // adding to the progress.
  Hero().Object().SetPosition({-12, 0, 0});
  Step(3);
  EXPECT_EQ(TheObjectPool::CountInUse("Pickup_XP"), 0);
  EXPECT_EQ(Progress().CurrentXP, 0);
}

TEST_F(Pickups, OneThatWasRisingAtTheEndOfARunComesBackAtRest) {
  StartRun();
  XP().SpawnXPPickup({8, 0, 0});
  // Kept to prove further down that the pool hands out the same object in the second run; with
  // another one, the test would show nothing about leftover state.
  Pickup& pickup = *XP().SpawnedXP.front();
  Step(5);
  Horde().ActivateXPMagnet();
  // Two frames are enough for the magnet to set the pickup moving but not to bring it in, so the
  // lobby interrupts it halfway.
  Step(2);
  Mode().Lobby();

  Mode().Combat();
  XP().SpawnXPPickup({8, 0, 0});
  ASSERT_EQ(XP().SpawnedXP.front().Get(), &pickup);
  Step(5);
  EXPECT_GT(pickup.Object().LocalScale().x, 1) << "it pops again";
  // After the pop it must lie where it was spawned, at its normal size. A pull left over from the
  // first run would have carried it to the hero and given a point.
  Advance(2);
  EXPECT_EQ(pickup.Object().Position(), host::Vec3(8, 0, 0));
  EXPECT_EQ(pickup.Object().LocalScale(), host::Vec3(1));
  EXPECT_EQ(Progress().CurrentXP, 0);
}

TEST_F(Pickups, TheMostUrgentKindIsChosen) {
  StartRunWithPickups();
  const auto spawn = [](int InCount) {
    for (int i = 0; i < InCount; ++i) SpawnEnemy("E_POST", {8, 0});
  };
  // Each step stops just short of a kind's condition, and then meets it.
  const auto expectStep = [](const std::function<void()>& InShort, const std::function<void()>& InRest,
                             std::string_view InID) {
    // The state builds up from step to step, so every new kind must also outrank the ones whose
    // conditions are already met.
    const std::string_view before = Spawner().GetPickupToSpawn();
    InShort();
    EXPECT_EQ(Spawner().GetPickupToSpawn(), before);
    InRest();
    EXPECT_EQ(Spawner().GetPickupToSpawn(), InID);
  };
  expectStep([] { Combat().State->LevelProgress.CurrentLevel = 2; },
             [] { Combat().State->LevelProgress.CurrentLevel = 3; }, "ABILITY_BONUS");
  // 49 points on the field are not enough for the magnet, the 50th is.
  expectStep([] { XP().SpawnPickupsAroundThePos({8, 0, 0}, 49); }, [] { XP().SpawnXPPickup({8, 0, 0}); }, "XP_MAGNET");
  expectStep([] { ChangeHealth(Hero(), -49); }, [] { ChangeHealth(Hero(), -1); }, "HEAL");
  // Enemies add up over both steps: freezing is chosen at 11, not at 10. The next step goes on
  // from 11, so killing them all is chosen at 31, not at 30.
  expectStep([&] { spawn(10); }, [&] { spawn(1); }, "FREEZE_ALL_ENEMIES");
  expectStep([&] { spawn(19); }, [&] { spawn(1); }, "KILL_ALL_ENEMIES");
}

TEST_F(Pickups, CollectingOneRestartsItsDelayAndLeavingItBehindDoesNot) {
  for (const bool bCollect : {true, false}) {
    StartRunWithPickups();
    ChangeHealth(Hero(), -60);
    Advance(5);
    ASSERT_EQ(Spawner().GetPickupsOnTheFieldCount(), 1);
    // The reference turns null when the pickup is destroyed, which is how its disappearance is
    // checked below.
    const host::Ref<Pickup> heal = Spawner().Pickups.front();
    EXPECT_NEAR(glm::length(heal->Object().Position()), 5, 0.01f);

    // A factor of 1 puts the hero on the pickup. A factor of -2.2 puts him 11 units out on the
    // opposite side, 16 units from it.
    Hero().Object().SetPosition(heal->Object().Position() * (bCollect ? 1.f : -2.2f));
    Step(3);
    EXPECT_EQ(heal.Get(), nullptr);
    EXPECT_EQ(Spawner().GetPickupsOnTheFieldCount(), 0);
    EXPECT_EQ(HealthOf(Hero()), bCollect ? 100 : 40);
    // The heal appeared about one second into the five, so some 4 of its 10 seconds have passed
    // and 6 remain. Collecting it starts the 10 seconds again.
    EXPECT_NEAR(Spawner().GetPickupDelayRemained("HEAL"), bCollect ? 10 : 6, 0.2f);
  }
}

TEST_F(Pickups, NoneComesAfterTheRunHasEnded) {
  // A heal is due after one second of waiting. The run is ended in the middle of that wait and
  // just before its end, and the three seconds that follow would be ample for a late arrival.
  for (const float secondsBeforeTheEnd : {0.5f, 0.99f}) {
    StartRunWithPickups();
    ChangeHealth(Hero(), -60);
    Advance(secondsBeforeTheEnd);
    Spawner().EndPlay();
    Advance(3);
    EXPECT_TRUE(host::Scene::Get().FindComponents<Pickup>().empty()) << secondsBeforeTheEnd << " s into the wait";
    Mode().Lobby();
  }
}

}  // namespace
