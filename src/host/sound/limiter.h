#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace host {

/// Turns the whole mix down when it would clip, and lets it back up slowly, so that a crowd of sounds keeps its shape.
/// It hears each frame a moment before letting it out and fades down over that moment, so that a loud onset is neither
/// flattened against the ceiling nor cut in a step. A quiet mix passes unchanged, that moment late.
class Limiter {
 public:
  static constexpr float Ceiling = 0.92f;
  /// 1.5 ms.
  static constexpr int LookAheadFrames = 64;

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

  Limiter();

  /// Takes left and right samples in turn.
  void Process(std::span<float> InSamples);
  /// Any thread may ask.
  Report Measured() const;

 private:
  float Gain = 1;

  /// Frames that are yet to go out, left and right in turn, and the gain that each of them needs.
  std::array<float, 2 * LookAheadFrames> Delayed{};
  std::array<float, LookAheadFrames> Needed{};
  /// The oldest of them.
  int Next = 0;
  /// How many of them need turning down.
  int Loud = 0;

  /// Written by the device's thread once a buffer.
  std::atomic<float> Loudest = 0;
  std::atomic<float> LowestGain = 1;
  std::atomic<std::uint64_t> Frames = 0;
  std::atomic<std::uint64_t> CutFrames = 0;
};

}  // namespace host
