#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "host/core/ref.h"
#include "host/core/system.h"
#include "host/core/task.h"
#include "host/sound/limiter.h"

namespace host {

class SoundClip;
class SoundSource;

/// The sound device. Until it is opened every call does nothing. A clip is rendered on another thread the first time
/// that it is to be heard, and starts in the frame in which it is ready.
class Mixer : public EngineSystem<Mixer>, public Tracked {
 public:
  static constexpr int ChannelCount = 32;

  /// A source has one `THROUGH` or `LOOP` clip at a time.
  enum class EPlay { OVERLAP, THROUGH, LOOP };

  Mixer();
  ~Mixer();

  /// For the program with the window to call, once. False without a device, and the game plays in silence.
  bool Open();

  /// With every channel busy, the oldest overlapping clip gives way.
  void Play(const SoundSource& InSource, const SoundClip& InClip, EPlay InHow);
  void Stop(const SoundSource& InSource);
  void RefreshVolume(const SoundSource& InSource);
  void SetPaused(bool bPaused);

  int SoundingChannels() const;
  /// What the limiter has met since the device opened.
  Limiter::Report MixReport() const { return Output.Measured(); }
  /// Clips that were silenced before their end to make way for another.
  std::uint64_t VoicesCutShort() const { return CutShort; }

 private:
  class Rendering;

  struct Channel {
    Ref<const SoundSource> Source;
    /// The clip that has yet to start: it is being rendered, or its source is silent.
    const SoundClip* Waiting = nullptr;
    EPlay How = EPlay::OVERLAP;
    std::uint64_t Turn = 0;
  };

  int PickChannel(const SoundSource& InSource, EPlay InHow) const;
  /// False while the clip has to wait.
  bool TryStart(int InChannel);
  Task StartWhenReady(int InChannel);

  bool bOpen = false;
  std::array<Channel, ChannelCount> Channels;
  std::uint64_t Turns = 0;
  std::uint64_t CutShort = 0;
  std::map<const SoundClip*, std::unique_ptr<Rendering>> Renderings;
  /// Belongs to the device's thread; its report may be read from any.
  Limiter Output;
};

}  // namespace host
