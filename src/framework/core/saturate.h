#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// A sum or difference as an int: it stops at the 32-bit limits, where it would otherwise wrap.
constexpr int Saturate(std::int64_t InValue) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(InValue, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int InFirst, int InSecond) { return Saturate(std::int64_t{InFirst} + InSecond); }
constexpr int SaturatingSubtract(int InFirst, int InSecond) { return Saturate(std::int64_t{InFirst} - InSecond); }
