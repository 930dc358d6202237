/*
 * Emits particles and works out how each one looks at the present moment. CatchUp turns the clock
 * time since its last call into an interval, retires what has died, and has EmitOver place births
 * from bursts and rates inside that interval. A particle keeps only what was drawn at its birth;
 * LookOf derives the rest from its age, so motion does not depend on how often pictures are drawn.
 * Ages are measured against Elapsed, so CatchUp must run before LookOf for a current picture.
 */
#include "host/render/particle_system.h"

#include <cmath>

#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/core/random.h"
#include "host/render/material.h"
#include "host/render/mesh.h"

namespace host {
namespace {

/// An object that moves farther than this between two pictures has jumped, and leaves no trail.
constexpr float LongestStride = 5;
// EmitOver applies this floor as well, because it divides by the duration to count cycles.
constexpr float ShortestDuration = 0.01f;
// Bounds MaxParticles and also the births that one call of Spend can ask for.
constexpr int MostParticles = 5000;

float Draw(const Vec2& InRange, RandomGenerator& InRandom) { return InRandom.Float(InRange.x, InRange.y); }

/// A start in the shape, and the direction from there, in the object's space.
Ray DrawStart(const ParticleSystem& InSystem, RandomGenerator& InRandom) {
  using enum ParticleSystem::EShape;
  const float hollow = 1 - Clamp01(InSystem.RadiusThickness);
  // The square root spreads starts evenly over a flat ring, which would otherwise crowd towards
  // the middle. Radius 2 with RadiusThickness 0.5 draws from 0.25 to 1 and gives distances from 1
  // to 2.
  const float distance = InSystem.Radius * std::sqrt(InRandom.Float(hollow * hollow, 1));
  const Vec2 round = InRandom.Direction();
  if (InSystem.Shape == Cone) {
    const Vec3 aside(round.x, 0, round.y);
    const float angle = glm::radians(InSystem.Angle) * std::sqrt(InRandom.Float());
    // The start and the tilt use the same sideways direction, so paths spread apart and do not
    // cross the axis.
    return {aside * distance, Vec3(0, std::cos(angle), 0) + aside * std::sin(angle)};
  }
  Vec3 direction = InSystem.Shape == Circle ? OnGround(round) : Normalized(InRandom.InSphere());
  // Up is negative z, so the lower half is folded onto the upper one.
  if (InSystem.Shape == Dome) direction.z = -std::abs(direction.z);
  return {direction * distance, direction};
}

/// Adds InGain to the credit and spends its whole units, telling InSpend at what share of the gain each came due.
void Spend(double& InOutCredit, double InGain, auto InSpend) {
  // Written this way round so that NaN is turned away along with zero and negative gains; the
  // credit stays as it was.
  if (!(InGain > 0)) return;
  InGain = std::min<double>(InGain, MostParticles);
  const double total = InOutCredit + InGain;
  // A credit of 0.25 and a gain of 2 come to 2.25: two units fall due, at shares 0.375 and 0.875,
  // and 0.25 is carried over.
  for (int unit = 1; unit <= total; ++unit) InSpend((unit - InOutCredit) / InGain);
  InOutCredit = total - std::floor(total);
}

}  // namespace

void ParticleSystem::Describe(Fields& InFields) {
  InFields("Duration", Duration);
  InFields("bLoop", bLoop);
  InFields("SimulationSpeed", SimulationSpeed);
  InFields("bUnscaledTime", bUnscaledTime);
  InFields("Space", Space);
  InFields("Rate", Rate);
  InFields("RateOverDistance", RateOverDistance);
  InFields("Bursts", Bursts);
  InFields("MaxParticles", MaxParticles);
  InFields("Shape", Shape);
  InFields("Radius", Radius);
  InFields("RadiusThickness", RadiusThickness);
  InFields("Angle", Angle);
  InFields("Lifetime", Lifetime);
  InFields("Speed", Speed);
  InFields("Rise", Rise);
  InFields("Gravity", Gravity);
  InFields("Drag", Drag);
  InFields("Rotation", Rotation);
  InFields("Spin", Spin);
  InFields("Size", Size);
  InFields("SizeOverLife", SizeOverLife);
  InFields("ColorOverLife", ColorOverLife);
  InFields("Colors", Colors);
  InFields("Facing", Facing);
  InFields("Stretch", Stretch);
  InFields("Sprite", Sprite);
  InFields("Additive", Additive);
  InFields("Mesh", Mesh);
  InFields("Material", Material);
  if (Duration < ShortestDuration || SimulationSpeed <= 0)
    InFields.Fail("Duration and SimulationSpeed must be above 0");
  if (MaxParticles < 1 || MaxParticles > MostParticles) {
    InFields.Fail("MaxParticles must be from 1 to " + std::to_string(MostParticles));
  }
}

void ParticleSystem::OnEnable() {
  Rostered::OnEnable();
  // Starting from the present clock keeps the time spent disabled from being emitted, and
  // forgetting the position keeps a move made meanwhile from counting as travel.
  CaughtUpAt = ClockTime();
  Elapsed = TimeCredit = DistanceCredit = 0;
  LastPosition.reset();
}

void ParticleSystem::OnDisable() {
  Rostered::OnDisable();
  Particles.clear();
}

// CaughtUpAt is a reading of the clock chosen here, so switching bUnscaledTime while enabled would
// subtract times of two different clocks.
double ParticleSystem::ClockTime() const { return bUnscaledTime ? Clock::Get().UnscaledTime() : Clock::Get().Time(); }

// Sizes need one number, so this is the mean of x and y without their signs: a scale of 2, 4, 1
// gives 3.
float ParticleSystem::ObjectScale() const {
  const Vec3 scale = glm::abs(Object().WorldScale());
  return (scale.x + scale.y) / 2;
}

void ParticleSystem::CatchUp(RandomGenerator& InRandom) {
  const double now = ClockTime();
  const Vec3 position = Object().Position();
  Interval interval{Elapsed, Elapsed + (now - CaughtUpAt) * SimulationSpeed,
                    position - LastPosition.value_or(position)};
  CaughtUpAt = now;
  LastPosition = position;
  // Set before anything is retired or emitted, since both measure ages up to the end of the
  // interval.
  Elapsed = interval.To;

  std::erase_if(Particles, [&](const Particle& InOld) { return Elapsed - InOld.BornAt >= InOld.Lifetime; });
  // Only the travel is dropped: the rate over time and the bursts go on from the new place.
  if (glm::length(interval.Travel) > LongestStride) interval.Travel = Vec3(0);
  // Whatever was born before this is dead by now.
  interval.From = std::max(interval.From, interval.To - std::max(Lifetime.x, Lifetime.y));
  // After a gap of 60 seconds with lifetimes up to 2, only the last 2 seconds are emitted. A clock
  // that stood still emits nothing.
  if (interval.To > interval.From) EmitOver(interval, InRandom);
}

void ParticleSystem::EmitOver(const Interval& InInterval, RandomGenerator& InRandom) {
  const double from = InInterval.From;
  const double to = InInterval.To;
  const double duration = std::max(Duration, ShortestDuration);
  const auto cycleAt = [&](double InTime) { return bLoop ? std::floor(InTime / duration) : 0; };
  // Visits each cycle the interval touches. With a looping Duration of 1, an interval from 0.9 to
  // 2.1 covers cycles 0 to 2, and a burst at 0.5 fires once, at 1.5.
  for (double cycle = cycleAt(from); cycle <= cycleAt(to); ++cycle) {
    for (const Vec2& burst : Bursts) {
      const double time = cycle * duration + burst.x;
      // The start is included and the end is not, so a burst on the border between two intervals
      // fires in just one of them.
      if (time < from || time >= to) continue;
      for (int i = std::min(RoundToInt(burst.y), MaxParticles); i > 0; --i) Emit(time, InInterval, InRandom);
    }
  }

  // Without a loop, emission ends with the duration: from 0.8 to 1.3 with a Duration of 1 leaves
  // 0.2 seconds. Past the end this is negative, and the return below stops the rate over distance
  // too.
  const double seconds = (bLoop ? to : std::min(to, duration)) - from;
  if (seconds <= 0) return;
  const auto emit = [&](double InShare) { Emit(from + seconds * InShare, InInterval, InRandom); };
  Spend(TimeCredit, Rate * seconds, emit);
  Spend(DistanceCredit, RateOverDistance * glm::length(InInterval.Travel), emit);
}

void ParticleSystem::Emit(double InTime, const Interval& InInterval, RandomGenerator& InRandom) {
  const float lifetime = Draw(Lifetime, InRandom);
  // Births lie in the past, so a short-lived particle may already be dead and is not stored. A
  // full system skips new particles and keeps the old ones.
  if (std::ssize(Particles) >= MaxParticles || Elapsed - InTime >= lifetime) return;

  const Ray start = DrawStart(*this, InRandom);
  Particle& particle = Particles.emplace_back(
      Particle{.BornAt = InTime,
               .Lifetime = lifetime,
               .Origin = start.Origin,
               .Velocity = start.Direction * Draw(Speed, InRandom),
               .Rise = Draw(Rise, InRandom),
               .Size = Draw(Size, InRandom),
               .Degrees = Draw(Rotation, InRandom),
               .Spin = Draw(Spin, InRandom),
               .TumbleAxis = Normalized(InRandom.InSphere()),
               .Tint = Colors.empty() ? Color::White() : Colors[InRandom.Int(0, static_cast<int>(Colors.size()))],
               .Scale = ObjectScale()});
  if (Space == ESpace::World) {
    // The object has already reached the end of its travel, so a start is moved back by the part
    // still ahead at its birth. Born a quarter of the way through a travel of 2, it begins 1.5
    // behind.
    const auto travelLeft = static_cast<float>((InInterval.To - InTime) / (InInterval.To - InInterval.From));
    particle.Origin = Object().LocalToWorld(particle.Origin) - InInterval.Travel * travelLeft;
    particle.Velocity = Object().WorldMatrix() * Vec4(particle.Velocity, 0);
  }
}

ParticleSystem::Look ParticleSystem::LookOf(std::size_t InParticle) const {
  const Particle& particle = Particles[InParticle];
  Vec3 origin = particle.Origin;
  Vec3 launch = particle.Velocity;
  float scale = particle.Scale;
  // Local particles follow the object's present matrix and scale; world ones were converted at
  // birth and keep the scale of that moment.
  if (Space == ESpace::Local) {
    origin = Object().WorldMatrix() * Vec4(origin, 1);
    launch = Object().WorldMatrix() * Vec4(launch, 0);
    scale = ObjectScale();
  }
  // Added after the conversion to world space, so it points straight up however the object is
  // turned.
  launch.z -= particle.Rise * scale;

  // Drag slows the launch alone, so that what is thrown still falls briskly.
  const auto age = static_cast<float>(Elapsed - particle.BornAt);
  const float speedLeft = Drag > 0 ? std::exp(-Drag * age) : 1;
  // The launch speed decays exponentially, and this is its integral, the seconds of full-speed
  // flight that cover the same way. Drag 2 at age 0.5 leaves 0.37 of the speed and counts as 0.32
  // seconds. Without drag the formula would divide by zero, so the age itself is used.
  const float coasted = Drag > 0 ? (1 - speedLeft) / Drag : age;
  const Vec3 fall(0, 0, Gravity * scale * age);
  const float life = age / particle.Lifetime;
  // The fall is a speed that grew evenly from zero, so the distance is that speed times half the
  // age: Gravity 10 at scale 1 gives a speed of 20 and a drop of 20 after 2 seconds.
  Look look{.Position = origin + launch * coasted + fall * (age / 2),
            .Velocity = launch * speedLeft + fall,
            .Size = particle.Size * SizeOverLife.Evaluate(life) * scale,
            .Degrees = particle.Degrees + particle.Spin * age,
            .TumbleAxis = particle.TumbleAxis,
            .Tint = Color::From(particle.Tint.AsVector() * ColorOverLife.Evaluate(life).AsVector())};
  if (Gravity > 0) {
    // The ground is z = 0 with positive z below it. A mesh stops half its height above, so that it
    // rests on the ground and does not sink in.
    look.Position.z = std::min(look.Position.z, Mesh ? -look.Size * Mesh->GetBounds().HalfSize().z : 0);
  }
  return look;
}

}  // namespace host
