#pragma once

#include <cstdint>

#include "host/core/math.h"
#include "host/core/system.h"

namespace host {

/// A seeded source of random numbers that gives the same ones on every platform.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t InSeed = 0) : State(InSeed) {}

  void Seed(std::uint64_t InSeed) { State = InSeed; }

  /// From InMin up to but without InMax. An empty range gives InMin.
  int Int(int InMin, int InMax);
  /// Both ends included.
  float Float(float InMin = 0, float InMax = 1);
  Vec2 InDisc();
  Vec3 InSphere();
  /// A point of the unit disc, normalised.
  Vec2 Direction() { return Normalized(InDisc()); }

 private:
  std::uint32_t Next();

  std::uint64_t State;
};

/// The generator that the game's rules share. What only decorates draws from one of its own.
class Random : public RandomGenerator, public EngineSystem<Random> {};

}  // namespace host
