#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace host {

/// Turns the whole mix down at once when it would clip, and lets it back up slowly, so that a crowd of sounds keeps
/// its shape. A quiet mix passes unchanged.
class Limiter {
 public:
  static constexpr float Ceiling = 0.92f;

  /// What the limiter has met since it was made, for a sound engineer to read.
  struct Report {
    /// The loudest sample of the mix before it was turned down.
    float Loudest = 0;
    /// The deepest cut, as a factor.
    float LowestGain = 1;
    std::uint64_t Frames = 0;
    /// The frames that it turned down.
    std::uint64_t CutFrames = 0;
  };

  /// Takes left and right samples in turn.
  void Process(std::span<float> InSamples);
  /// Any thread may ask.
  Report Measured() const;

 private:
  float Gain = 1;

  /// Written by the device's thread once a buffer.
  std::atomic<float> Loudest = 0;
  std::atomic<float> LowestGain = 1;
  std::atomic<std::uint64_t> Frames = 0;
  std::atomic<std::uint64_t> CutFrames = 0;
};

}  // namespace host
