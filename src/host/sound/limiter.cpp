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
  for (size_t i = 0; i + 1 < InSamples.size(); i += 2) {
    const float peak = std::max(std::abs(InSamples[i]), std::abs(InSamples[i + 1]));
    Gain = std::min(1.f, Gain * (1 + RecoveryPerFrame));
    if (peak * Gain > Ceiling) Gain = Ceiling / peak;
    InSamples[i] *= Gain;
    InSamples[i + 1] *= Gain;
  }
}

}  // namespace host
