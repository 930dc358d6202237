/*
 * Plays a short rumble on the first haptic device. Each request is counted, but the hardware is
 * opened only once video is running, and then kept until the service goes.
 */
#include "host/services/haptics.h"

#include <SDL.h>

namespace host {
namespace {

constexpr float LightStrength = 0.35f;
constexpr Uint32 LightMilliseconds = 25;

}  // namespace

/// The first haptic device, or nothing.
class Haptics::Motor {
 public:
  Motor() : bHasDriver(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    if (bHasDriver && SDL_NumHaptics() > 0) Handle = SDL_HapticOpen(0);
    // A device may open and still be unable to rumble; Rumble then does nothing.
    bCanRumble = Handle && SDL_HapticRumbleInit(Handle) == 0;
  }
  Motor(const Motor&) = delete;
  Motor& operator=(const Motor&) = delete;
  ~Motor() {
    // The device must be closed before its subsystem is shut down.
    if (Handle) SDL_HapticClose(Handle);
    if (bHasDriver) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Rumble(float InStrength, Uint32 InMilliseconds) {
    if (bCanRumble) SDL_HapticRumblePlay(Handle, InStrength, InMilliseconds);
  }

 private:
  bool bHasDriver = false;
  bool bCanRumble = false;
  SDL_Haptic* Handle = nullptr;
};

// Defined here because unique_ptr needs the complete Motor to destroy it.
Haptics::Haptics() = default;
Haptics::~Haptics() = default;

void Haptics::PlayLightImpact() {
  ++Pulses;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  // Made once, even when no device is found, so one plugged in later is not noticed.
  if (!Vibrator) Vibrator = std::make_unique<Motor>();
  Vibrator->Rumble(LightStrength, LightMilliseconds);
}

}  // namespace host
