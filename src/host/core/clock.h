#pragma once

#include <cstdint>

#include "host/core/system.h"

namespace host {

/// The frame clock, in seconds. Scaled time is game time: it stands still while `TimeScale` is 0.
class Clock : public EngineSystem<Clock> {
 public:
  static constexpr float LongestFrame = 1.f / 50;

  /// Takes hold with the next frame's delta.
  float TimeScale = 1;
  /// Stops scaled time whatever the scale is, while the platform has something of its own in front of the game.
  bool bHeld = false;

  float Delta() const { return ScaledStep; }
  float UnscaledDelta() const { return UnscaledStep; }
  /// Scaled, since the engine began.
  double Time() const { return ScaledTotal; }
  double UnscaledTime() const { return UnscaledTotal; }
  /// Scaled, since the present scene was loaded.
  float TimeSinceSceneLoad() const { return static_cast<float>(ScaledTotal - SceneLoadedAt); }
  std::uint64_t Frame() const { return FrameCount; }

  void BeginFrame(float InSeconds) {
    ++FrameCount;
    UnscaledStep = InSeconds;
    ScaledStep = bHeld ? 0 : InSeconds * TimeScale;
    UnscaledTotal += UnscaledStep;
    ScaledTotal += ScaledStep;
  }
  void MarkSceneLoad() { SceneLoadedAt = ScaledTotal; }

 private:
  float ScaledStep = 0;
  float UnscaledStep = 0;
  double ScaledTotal = 0;
  double UnscaledTotal = 0;
  double SceneLoadedAt = 0;
  std::uint64_t FrameCount = 0;
};

}  // namespace host
