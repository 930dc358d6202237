#pragma once

#include "host/core/event.h"
#include "host/scene/behaviour.h"
#include "host/sound/sound_clip.h"

namespace host {

/// Plays its own clip, and any number of others over it. It keeps real time, whatever the time scale, and behaves the
/// same with no sound device. Disabling it stops it.
class SoundSource : public Behaviour {
 public:
  /// What the next `Play` plays.
  const SoundClip* Clip = nullptr;
  bool bLoop = false;

  /// Raised for every clip that starts, audible or not.
  Event<const SoundClip&> EventOnPlayed;

  void Describe(Fields& InFields) override;

  float GetVolume() const { return Volume; }
  /// 0 to 1; it also reaches whatever is sounding.
  void SetVolume(float InVolume);

  /// Starts `Clip` from its beginning, in place of the clip that was playing.
  void Play();
  /// Plays a clip once, over whatever else is sounding.
  void PlayOnce(const SoundClip& InClip);
  /// Silences the clips of `PlayOnce` too.
  void Stop();
  /// True while the clip started by `Play` goes on, even at volume 0.
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool bPaused) override;

  float Volume = 1;

  /// In unscaled time.
  double PlayingUntil = 0;
};

}  // namespace host
