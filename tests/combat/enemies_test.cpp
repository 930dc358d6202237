
/*
 * Checks how enemies are spawned, fight, die and are used again. Each test starts a run, places
 * enemies by id or lets the horde spawn them, and moves the game forward in seconds or steps. One
 * EnemyUnit object can serve several enemies in turn, so some tests kill one, spawn the next and
 * check that nothing of the old use leaks into the new.
 */
#include "combat/visuals/unit_visual.h"
#include "shell/constants.h"
#include "support/game/game_test.h"

namespace {

class Enemies : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartRun();
  }

  // Counts shots in flight, as one that has ended is back in its pool.
  static int Shots() { return TheObjectPool::CountInUse("BP_EnemyProjectile_3"); }
};

TEST_F(Enemies, TheyComeInBatchesOnTheCircleUpToTheirShare) {
  Horde().CurrentSpawnData = {{8, "E_POST"}};
  Advance(1);
  // Five in the first second; the next batch stops at 8, the share set above.
  ASSERT_EQ(Horde().TotalActiveEnemies(), 5);
  for (const Unit* enemy : Horde().Enemies) EXPECT_NEAR(glm::length(enemy->Position()), 10, 0.5f);
  Advance(2);
  EXPECT_EQ(Horde().TotalActiveEnemies(), 8);

  Horde().AddEffectToEnemies("EF_KILL_ALL");
  EXPECT_EQ(Combat().State->KillsCount, 8u);
  EXPECT_EQ(Combat().ActiveXPAmount(), 8);
  Advance(1.5f);
  EXPECT_EQ(Horde().TotalActiveEnemies(), 0) << "the bomb holds up the spawning";
}

TEST_F(Enemies, TheRowFollowsTheClockTheWinsAndTheHerosHealth) {
  Combat().State->ElapsedTime = 40;
  EXPECT_EQ(Horde().GetEnemiesIndex().Row, 12);

  Horde().enemyIndexDependsOnHealth = true;
  ChangeHealth(Hero(), -50);
  EXPECT_EQ(Horde().GetEnemiesIndex().Row, 6);
  ChangeHealth(Hero(), -40);
  // At 10 of 100 health the row is 3, while a straight share of 12 would be about 1.
  EXPECT_EQ(Horde().GetEnemiesIndex().Row, 3);

  User().UpdateIntStat(Constants::UserStats::TotalWins, 5);
  EXPECT_EQ(Horde().GetStageProgressEnemiesIndex(), 18);
}

TEST_F(Enemies, OneThatIsLeftBehindGoesWithoutATrace) {
  EnemyUnit& enemy = SpawnEnemy("E_POST", {8, 0});
  // The freeze brings an effect object of its own, which has to go back to its pool as well.
  Horde().AddEffectToEnemies("EF_SPEED_SET0");
  Step();
  enemy.Object().SetPosition({30, 0, 0});
  Step(2);
  EXPECT_EQ(Combat().State->KillsCount, 0u);
  EXPECT_THAT(PoolsInUse(), testing::IsEmpty());
}

TEST_F(Enemies, TheDeathOfTheNearestRetargetsAtOnce) {
  EnemyUnit& far = SpawnEnemy("E_POST", {8, 0});
  EnemyUnit& near = SpawnEnemy("E_POST", {0, 6});
  Advance(0.5f);
  EXPECT_EQ(Hero().NearestEnemy.Get(), &near);
  // No step follows, so the hero must pick its new target within the kill itself.
  Kill(near);
  EXPECT_EQ(Hero().NearestEnemy.Get(), &far);
}

TEST_F(Enemies, ABiterHurtsFromItsFirstTouchAtItsRate) {
  SpawnEnemy("E_BITER", {1.2f, 0});
  Advance(0.9f);
  EXPECT_EQ(HealthOf(Hero()), 100);
  // Waits for the very step of the first bite, so that the next 2.2 seconds hold two more: 95 to
  // 85.
  ASSERT_TRUE(StepUntil([] { return HealthOf(Hero()) == 95; }, 1));
  Advance(2.2f);
  EXPECT_EQ(HealthOf(Hero()), 85);
}

TEST_F(Enemies, AShooterStopsAtItsRangeAndShootsOnItsCooldown) {
  EnemyUnit& shooter = SpawnEnemy("E_SHOOTER", {4, 0});
  Advance(1.1f);
  EXPECT_EQ(Shots(), 0);
  Advance(0.2f);
  EXPECT_EQ(Shots(), 1);
  Advance(2);
  EXPECT_EQ(Shots(), 0) << "it is cooling down";
  EXPECT_EQ(shooter.Position().x, 4);
}

TEST_F(Enemies, AShotInItsWindUpOutlivesItsShooterButNotItsNextUseOrTheRun) {
  enum class EThen { Dies, ComesBackAsAShooter, ComesBackAsABiter, RunIsLeft };
  for (const EThen then : {EThen::Dies, EThen::ComesBackAsAShooter, EThen::ComesBackAsABiter, EThen::RunIsLeft}) {
    EnemyUnit& shooter = SpawnEnemy("E_SHOOTER", {4, 0});
    Advance(1.1f);  // Into the wind-up of its first shot.
    ASSERT_EQ(Shots(), 0);
    if (then == EThen::RunIsLeft) {
      Mode().Lobby();
    } else {
      Kill(shooter);
    }
    if (then == EThen::ComesBackAsAShooter) ASSERT_EQ(&SpawnEnemy("E_SHOOTER", {8, 0}), &shooter);
    if (then == EThen::ComesBackAsABiter) ASSERT_EQ(&SpawnEnemy("E_BITER", {8, 0}), &shooter);
    // By now the shot would be out. It appears only when the shooter stays dead and the run goes
    // on.
    Advance(0.2f);
    EXPECT_EQ(Shots(), then == EThen::Dies ? 1 : 0) << static_cast<int>(then);

    if (then != EThen::RunIsLeft) ReturnToLobby();
    StartRun();
  }
}

TEST_F(Enemies, APooledOneKeepsNothingOfItsLastUse) {
  EnemyUnit& enemy = SpawnEnemy("E_BITER", {8, 0});
  Step(2);
  // Must not carry over: the position is still 8 at the end.
  enemy.Movement->ApplyImpulse({{1, 0}, 8, 1});
  Kill(enemy);

  SpawnEnemy("E_SHOOTER", {8, 0});
  EXPECT_EQ(enemy.Visual.Get(), nullptr) << "the biter's model must not show";
  Kill(enemy);  // With its model still loading.
  SpawnEnemy("E_POST", {8, 0});
  Step(3);
  EXPECT_EQ(enemy.Visual->CurrentID, "E_POST");
  // One child: neither the biter's model nor the late shooter's is left beside the new one.
  EXPECT_EQ(enemy.VisualParent->Children().size(), 1u);
  EXPECT_EQ(enemy.Position().x, 8);
}

TEST_F(Enemies, AModelThatArrivesLateWaitsForTheNextUse) {
  EnemyUnit& enemy = SpawnEnemy("E_POST", {8, 0});
  Kill(enemy);
  Step(2);
  const UnitVisual* model = enemy.Visual;
  ASSERT_TRUE(model && !model->IsEnabled());
  // No step in between: the model that arrived while the enemy was dead is shown at once.
  SpawnEnemy("E_POST", {8, 0});
  EXPECT_TRUE(enemy.Visual.Get() == model && model->IsActiveAndEnabled());
}

}  // namespace
