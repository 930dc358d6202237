#include "host/sound/limiter.h"

#include <algorithm>
#include <cmath>

#include "host/sound/synthesiser.h"

namespace host {
namespace {

constexpr float RecoverySeconds = 0.4f;
constexpr float RecoveryPerFrame = 1 / (RecoverySeconds * SampleRate);

}  // namespace

void Limiter::Process(std::span<float> InSamples) {
  float loudest = Loudest.load(std::memory_order_relaxed);
  float lowestGain = LowestGain.load(std::memory_order_relaxed);
  std::uint64_t cutFrames = 0;
  for (size_t i = 0; i + 1 < InSamples.size(); i += 2) {
    const float peak = std::max(std::abs(InSamples[i]), std::abs(InSamples[i + 1]));
    loudest = std::max(loudest, peak);
    Gain = std::min(1.f, Gain * (1 + RecoveryPerFrame));
    if (peak * Gain > Ceiling) Gain = Ceiling / peak;
    cutFrames += Gain < 1;
    lowestGain = std::min(lowestGain, Gain);
    InSamples[i] *= Gain;
    InSamples[i + 1] *= Gain;
  }
  Loudest.store(loudest, std::memory_order_relaxed);
  LowestGain.store(lowestGain, std::memory_order_relaxed);
  Frames.fetch_add(InSamples.size() / 2, std::memory_order_relaxed);
  CutFrames.fetch_add(cutFrames, std::memory_order_relaxed);
}

Limiter::Report Limiter::Measured() const {
  return {.Loudest = Loudest.load(std::memory_order_relaxed),
          .LowestGain = LowestGain.load(std::memory_order_relaxed),
          .Frames = Frames.load(std::memory_order_relaxed),
          .CutFrames = CutFrames.load(std::memory_order_relaxed)};
}

}  // namespace host
