#pragma once

#include <span>

namespace host {

/// Turns the whole mix down at once when it would clip, and lets it back up slowly, so that a crowd of sounds keeps
/// its shape. A quiet mix passes unchanged.
class Limiter {
 public:
  static constexpr float Ceiling = 0.92f;

  /// Takes left and right samples in turn.
  void Process(std::span<float> InSamples);

 private:
  float Gain = 1;
};

}  // namespace host
