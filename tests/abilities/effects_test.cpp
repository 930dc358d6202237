
/*
 * Checks the life of effects in a controller that the tests tick by hand: queued by AddEffect,
 * applied at the next tick, then run out or removed, and undone at a later tick or by EndPlay. A
 * tick is half a second, so a duration of 3 lasts six ticks. Many expectations watch the hero's
 * speed, which starts at 5. The pools and the error log show whether spawned objects came back and
 * faults were reported.
 */
#include "abilities/effects/effects_factory.h"
#include "support/game/game_test.h"

namespace {

using enum EffectsFactory::EEffectImpl;
using testing::ElementsAre;

/// A side of the hero alone, ticked by hand every half second.
class Effects : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartRun();
    Side = {&Hero()};
  }

  static EffectData Persistent(EffectsFactory::EEffectImpl InKind, float InDuration, std::vector<float> InNumbers,
                               std::string InText = "A_SPEED") {
    return {"EF_TEST", EffectData::EType::PERSISTENT, InKind, InDuration, std::move(InNumbers), {std::move(InText)}};
  }
  void Tick(int InTimes = 1) {
    for (int i = 0; i < InTimes; ++i) Controller.Tick(0.5f);
  }
  static float Speed() { return ValueOf(Hero(), EAttribute::SPEED); }

  UnitSet Side;
  // Built while Side is still empty, it sees what is assigned to Side later. Side must stay
  // declared first, since members are initialised in that order.
  EffectsController Controller{Side};
};

TEST_F(Effects, ATimedChangeLandsAtTheNextTickAndIsUndoneAfterItsDuration) {
  for (const auto& [kind, speed] : {std::pair{ATTRIBUTE_ADD, 7}, {ATTRIBUTE_MULTIPLY, 10}, {ATTRIBUTE_SET, 2}}) {
    Controller.AddEffect(Persistent(kind, 3, {2}));
    EXPECT_EQ(Speed(), 5);
    // The first tick applies the change, so it still stands after six: 5 + 2 = 7, 5 * 2 = 10, or
    // 2. The seventh takes it back.
    Tick(6);
    EXPECT_EQ(Speed(), speed);
    Tick();
    EXPECT_EQ(Speed(), 5);
    EXPECT_EQ(Controller.GetEffectAmount("EF_TEST"), 0);
  }
}

TEST_F(Effects, AUniqueEffectIsProlongedWhereAnotherStacks) {
  for (const bool bUnique : {true, false}) {
    const EffectData row = Persistent(ATTRIBUTE_ADD, 2, {1, bUnique ? 1.f : 0.f});
    Controller.AddEffect(row);
    Tick(2);
    Controller.AddEffect(row);
    Tick();
    EXPECT_EQ(Speed(), bUnique ? 6 : 7);
    Tick(5);
    // Eight ticks have passed in all: the stacked pair, four ticks each, has run out, while the
    // unique one got more time and still adds 1.
    EXPECT_EQ(Speed(), bUnique ? 6 : 5);
    Controller.EndPlay();
    EXPECT_EQ(Speed(), 5);
  }
}

TEST_F(Effects, DamageOverTimeHitsOnEveryThirdTick) {
  Controller.AddEffect(Persistent(DOT, 3, {-5}));
  std::vector<float> health;
  for (int i = 0; i < 9; ++i) {
    Tick();
    health.push_back(HealthOf(Hero()));
  }
  // Hits fall on ticks 3 and 6; by tick 9 the six ticks of its duration are over.
  EXPECT_THAT(health, ElementsAre(100, 100, 95, 95, 95, 90, 90, 90, 90));
}

TEST_F(Effects, AChangeOfMaximumHealthFillsUpAndStays) {
  ChangeHealth(Hero(), -60);
  Controller.AddEffect(Persistent(MAXHP_MF, 0, {2}));
  Tick();
  Controller.EndPlay();
  // From 40 of 100 to 200 of 200: EndPlay does not undo this kind.
  EXPECT_EQ(HealthOf(Hero()), 200);
  EXPECT_EQ(Hero().Attributes->GetAttribute(EAttribute::HEALTH).MaxValue, 200);
}

TEST_F(Effects, AnEnemyThatCameBackAsAnotherIsLeftAlone) {
  EnemyUnit& first = SpawnEnemy("E_POST", {8, 0});
  Side = {&first};
  Controller.AddEffect(Persistent(ATTRIBUTE_ADD, 2, {1}));
  Controller.AddEffect(Persistent(DOT, 2, {-5}));
  Tick();
  Kill(first);

  EnemyUnit& second = SpawnEnemy("E_BITER", {8, 0});
  // The same object must come back from the pool, or the test would prove nothing.
  ASSERT_EQ(&second, &first);
  Tick(6);
  // The biter's own speed. Applying the +1 would give 3, undoing it 1.
  EXPECT_EQ(ValueOf(second, EAttribute::SPEED), 2);
  EXPECT_EQ(HealthOf(second), 20);
}

TEST_F(Effects, AnEffectQueuedTwiceForRemovalIsUndoneOnceAndReportedTheSecondTime) {
  const EffectData row = Persistent(ATTRIBUTE_ADD, 1, {2});
  const std::shared_ptr<Effect> timed = EffectsFactory::GetImplementation(&row);
  const std::shared_ptr<Effect> kept = EffectsFactory::GetImplementation("EF_KEEP_ONE");
  Controller.AddEffect(timed);
  Controller.AddEffect(kept);
  // Applied at the first tick and run out at the second, but undone only at the third.
  Tick(2);
  EXPECT_EQ(Speed(), 7);
  EXPECT_EQ(TheObjectPool::CountInUse("Kept"), 1);

  Controller.RemoveEffect(timed);  // Its run-out has queued it already.
  Controller.RemoveEffect(kept);
  Controller.RemoveEffect(kept);
  Tick();
  // A second undo would give 3.
  EXPECT_EQ(Speed(), 5);
  EXPECT_EQ(TheObjectPool::CountInUse("Kept"), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("Unable to remove effect: EF_TEST", "Unable to remove effect: EF_KEEP_ONE"));

  Tick(4);
  Controller.EndPlay();
  EXPECT_EQ(Speed(), 5);
}

/// Queues another effect as it is applied, as a weapon that it spawns might.
class QueuesAnother : public Effect {
 public:
  QueuesAnother(EffectsController& InController, std::shared_ptr<Effect> InNext)
      : Effect({"EF_QUEUES", EffectData::EType::PERSISTENT}), Controller(InController), Next(std::move(InNext)) {}

  void OnAdd(Unit& InUnit) override {
    Effect::OnAdd(InUnit);
    // Emptied as it is handed over, so that a further OnAdd queues nothing.
    if (Next) Controller.AddEffect(std::exchange(Next, nullptr));
  }
  std::string_view KindName() const override { return "QueuesAnother"; }

 private:
  EffectsController& Controller;
  std::shared_ptr<Effect> Next;
};

TEST_F(Effects, AnEffectQueuedWhileTheQueueIsWorkedIsKeptForTheNextTick) {
  const EffectData row = Persistent(ATTRIBUTE_ADD, 0, {2});
  Controller.AddEffect(std::make_shared<QueuesAnother>(Controller, EffectsFactory::GetImplementation(&row)));
  Tick();
  EXPECT_EQ(Controller.GetEffectAmount("EF_QUEUES"), 1);
  EXPECT_EQ(Speed(), 5);
  Tick();
  EXPECT_EQ(Speed(), 7);
  Controller.EndPlay();
  EXPECT_EQ(Speed(), 5);
}

TEST_F(Effects, FaultyRowsAreLoggedAndDoNothing) {
  Controller.AddEffect("EF_MISSING");
  Controller.AddEffect(Persistent(ATTRIBUTE_ADD, 0, {1}, "A"));
  Controller.AddEffect(Persistent(ATTRIBUTE_MULTIPLY, 0, {0}));
  Controller.AddEffect(Persistent(SPAWN_OBJECT, 0, {}, ""));
  Tick();
  Controller.EndPlay();
  EXPECT_EQ(Speed(), 5);
  // One error for each row, in the order of adding.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Unable to get Effect implementation! Bad input parameters!",
                          "Effect_AttributeMF -> Unknow attribte uid: ", "Multiply attribute bu 0 is not allowed yet:)",
                          "Unable to spawn object -> SpawnMe is empty!"));
}

}  // namespace
