#pragma once

#include <memory>

#include "host/core/system.h"

namespace host {

/// The device's vibrator, where there is one.
class Haptics : public EngineSystem<Haptics> {
 public:
  /// How many pulses were asked for, felt or not.
  int Pulses = 0;

  Haptics();
  ~Haptics();

  /// A short, soft tap.
  void PlayLightImpact();

 private:
  class Motor;

  /// Looked for at the first pulse of a game with a window.
  std::unique_ptr<Motor> Vibrator;
};

}  // namespace host
