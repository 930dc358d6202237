#pragma once

#include <vector>

#include "host/sound/score.h"

namespace host {

constexpr int SampleRate = 44100;

/// Left and right samples in turn, within -1 to 1.
using Samples = std::vector<float>;

/// Renders a score, the same every time. Touches nothing else, so any thread may call it.
Samples Synthesise(const Score& InScore);

}  // namespace host
