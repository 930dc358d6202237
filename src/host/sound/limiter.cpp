#include "host/sound/limiter.h"

#include <algorithm>
#include <cmath>

#include "host/sound/synthesiser.h"

namespace host {
namespace {

constexpr float RecoverySeconds = 0.4f;
constexpr float RecoveryPerFrame = 1 / (RecoverySeconds * SampleRate);
constexpr int EarlyFrames = Limiter::LookAheadFrames / 4;

}  // namespace

Limiter::Limiter() { Needed.fill(1); }

void Limiter::Process(std::span<float> InSamples) {
  float loudest = Loudest.load(std::memory_order_relaxed);
  float lowestGain = LowestGain.load(std::memory_order_relaxed);
  std::uint64_t cutFrames = 0;
  for (size_t i = 0; i + 1 < InSamples.size(); i += 2) {
    const float peak = std::max(std::abs(InSamples[i]), std::abs(InSamples[i + 1]));
    loudest = std::max(loudest, peak);

    // The oldest frame goes out, and the new one takes its place.
    const float left = Delayed[2 * Next];
    const float right = Delayed[2 * Next + 1];
    float gain = std::min({1.f, Gain * (1 + RecoveryPerFrame), Needed[Next]});
    Loud -= Needed[Next] < 1;
    Delayed[2 * Next] = InSamples[i];
    Delayed[2 * Next + 1] = InSamples[i + 1];
    Needed[Next] = peak > Ceiling ? Ceiling / peak : 1;
    Loud += Needed[Next] < 1;
    Next = (Next + 1) % LookAheadFrames;

    // The gain falls in equal steps to what each frame needs, and gets there some frames before it goes out: one that
    // arrives only just in time holds the frames around a crest flat against the ceiling.
    for (int ahead = 0; Loud > 0 && ahead < LookAheadFrames; ++ahead) {
      const float need = Needed[(Next + ahead) % LookAheadFrames];
      const int steps = std::max(1, ahead + 2 - EarlyFrames);
      gain = std::min(gain, Gain + (need - Gain) / static_cast<float>(steps));
    }
    Gain = gain;
    cutFrames += Gain < 1;
    lowestGain = std::min(lowestGain, Gain);
    InSamples[i] = left * Gain;
    InSamples[i + 1] = right * Gain;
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
