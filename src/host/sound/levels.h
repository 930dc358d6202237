#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace host {

/// The loudest sample, either way from silence.
inline float PeakOf(std::span<const float> InSamples) {
  float peak = 0;
  for (const float sample : InSamples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The root mean square: how loud the samples sound on the whole. None at all are silent.
inline double RmsOf(std::span<const float> InSamples) {
  if (InSamples.empty()) return 0;
  return std::sqrt(std::inner_product(InSamples.begin(), InSamples.end(), InSamples.begin(), 0.0) /
                   static_cast<double>(InSamples.size()));
}

}  // namespace host
