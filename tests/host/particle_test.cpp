/*
 * Checks particle systems by counting and locating their particles after given stretches of time.
 * Stepping the engine moves the clock, and CountOf then has the system catch up with it, so a test
 * decides how seldom that happens. The results must not depend on it.
 */
#include "host/core/random.h"
#include "host/render/particle_system.h"
#include "support/host_test.h"

namespace host {
namespace {

class ParticleTest : public HostTest {
 protected:
  ParticleSystem& Emitter(std::string_view InFields) {
    return *Spawn(fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", InFields))
                .GetComponent<ParticleSystem>();
  }

  /// As drawing a picture does.
  std::size_t CountOf(ParticleSystem& InSystem) {
    InSystem.CatchUp(Dice);
    return InSystem.ParticleCount();
  }

  RandomGenerator Dice;
};

TEST_F(ParticleTest, TheSameNumberIsAliveHoweverSeldomTheyAreDrawn) {
  struct Case {
    const char* Fields;
    float Seconds;
    int Alive;
  };
  // The second burst is 0.75 s old at 1.25 s and alive, the first is gone. Speed 4 turns 0.3 s
  // into 1.2, past the end of a life. The loop of 0.5 s has two bursts alive at 10.25 s, those of
  // 9.5 and 10.
  const Case cases[] = {
      {R"("Bursts": [[0, 5], [0.5, 7]])", 0.25f, 5},
      {R"("Bursts": [[0, 5], [0.5, 7]])", 1.25f, 7},
      {R"("Bursts": [[0, 5]], "SimulationSpeed": 4)", 0.3f, 0},
      {R"("Bursts": [[0, 5]], "bLoop": true, "Duration": 0.5)", 10.25f, 10},
      {R"("Rate": 8, "Lifetime": 5, "Duration": 1.01)", 3, 8},
      {R"("Rate": 1000, "bLoop": true, "MaxParticles": 30)", 0.5f, 30},
  };
  for (const Case& c : cases) {
    ParticleSystem& always = Emitter(c.Fields);
    ParticleSystem& once = Emitter(c.Fields);
    for (int frame = RoundToInt(c.Seconds / FrameSeconds); frame > 0; --frame) {
      Step();
      CountOf(always);
    }
    EXPECT_EQ(CountOf(always), c.Alive) << c.Fields;
    // This system has not caught up since it was made, so it covers the whole time in one go.
    EXPECT_EQ(CountOf(once), c.Alive) << c.Fields;
  }
}

TEST_F(ParticleTest, EnablingRestartsItAndOnlyUnscaledOnesPlayInAPause) {
  ParticleSystem& scaled = Emitter(R"("Bursts": [[0, 3]])");
  ParticleSystem& unscaled = Emitter(R"("Bursts": [[0, 3]], "bUnscaledTime": true)");
  Step();
  Clock::Get().TimeScale = 0;
  Advance(2);
  EXPECT_EQ(CountOf(scaled), 3);
  // Its particles lived out their time during the pause, while those of the scaled system stood
  // still.
  EXPECT_EQ(CountOf(unscaled), 0);

  unscaled.Object().SetActive(false);
  unscaled.Object().SetActive(true);
  Step();
  EXPECT_EQ(CountOf(unscaled), 3);
}

TEST_F(ParticleTest, TheyStartInTheShapesRimAndRideWithTheirScaledObject) {
  ParticleSystem& aura = Emitter(R"("Bursts": [[0, 50]], "Radius": 2, "RadiusThickness": 0.25)");
  Step();
  ASSERT_EQ(CountOf(aura), 50);
  aura.Object().SetPosition({10, 0, 0});
  aura.Object().SetLocalScale(2);
  for (std::size_t i = 0; i < 50; ++i) {
    // The rim is the outer quarter of the radius, from 1.5 to 2. The object is moved and doubled
    // after the burst, so the particles must follow and lie 3 to 4 from its new centre.
    EXPECT_NEAR(glm::distance(aura.LookOf(i).Position, Vec3(10, 0, 0)), 3.5f, 0.501f);
    EXPECT_FLOAT_EQ(aura.LookOf(i).Size, 2);
  }
}

TEST_F(ParticleTest, ATrailIsLaidEvenlyAndNotAcrossAJump) {
  ParticleSystem& trail = Emitter(R"("RateOverDistance": 2, "Space": "World")");
  // Two particles to a unit means one at each half: 0.5 on the way to 0.7, then 1, 1.5 and 2 on
  // the way to 2.2. The leap to 50 adds none.
  for (float x : {0.f, 0.7f, 2.2f, 50.f}) {
    trail.Object().SetPosition({x, 0, 0});
    Step();
    CountOf(trail);
  }
  ASSERT_EQ(trail.ParticleCount(), 4);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(trail.LookOf(i).Position.x, 0.5f * (i + 1), 0.001f);
}

}  // namespace
}  // namespace host
