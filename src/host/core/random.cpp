/*
 * Steps a 64-bit state and scrambles it into 32 random bits, from which the other draws are made.
 * Each draw advances the state, so the order of calls decides the results.
 */
#include "host/core/random.h"

namespace host {

// SplitMix64.
std::uint32_t RandomGenerator::Next() {
  std::uint64_t mixed = State += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomGenerator::Int(int InMin, int InMax) {
  if (InMax <= InMin) return InMin;
  const auto span = static_cast<std::uint64_t>(std::int64_t{InMax} - InMin);
  // Scales 32 bits to the range: for 10 to 13, a draw of 0x80000000 gives 3 / 2, cut to 1, hence
  // 11.
  return static_cast<int>(InMin + static_cast<std::int64_t>(span * Next() >> 32));
}

float RandomGenerator::Float(float InMin, float InMax) {
  // A float holds 24 bits exactly, and dividing by the largest such number lets the result reach
  // InMax.
  constexpr float Largest = (1 << 24) - 1;
  return InMin + (InMax - InMin) * (static_cast<float>(Next() >> 8) / Largest);
}

Vec2 RandomGenerator::InDisc() {
  while (true) {
    // Braces fix the order of the draws, x before y; parentheses would leave it to the compiler.
    const Vec2 point{Float(-1, 1), Float(-1, 1)};
    if (SqrLength(point) <= 1) return point;
  }
}

Vec3 RandomGenerator::InSphere() {
  while (true) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (SqrLength(point) <= 1) return point;
  }
}

}  // namespace host
