#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/containers.h"
#include "host/core/random.h"
#include "host/scene/behaviour.h"

namespace host {
class SoundClip;
class SoundSource;
}  // namespace host

class SceneAudio;

/// Plays sounds by id and the music, and keeps the two volumes. The clips "S_Pop" and "S_Pop_2" are variants of "Pop".
class Audio : public host::Behaviour {
 public:
  enum class ESFXType { UI = 0, INGAME = 1 };

  static constexpr int AnyVariant = -1;

  /// Null until `Init`.
  static inline host::Ref<Audio> I;

  host::Ref<host::SoundSource> SFXSource;
  host::Ref<host::SoundSource> UISource;
  host::Ref<host::SoundSource> MusicSource;
  /// Scaled seconds between two plays of one id. At 0 or less, the clip's own length.
  float GlobalSoundDelayValue = 0.1f;

  static Audio* Get() { return I; }
  /// Plays any variant, when there is a manager.
  static bool Play(std::string_view InSound, ESFXType InType = ESFXType::INGAME);

  void Describe(host::Fields& InFields) override;
  void Init();
  void InitSoundTableForScene(const SceneAudio* InSceneAudio);

  /// False when nothing started: effects are off, the id or the variant is unknown, or the id has only just played.
  bool PlaySound(std::string_view InSound, int InIndex = AnyVariant, ESFXType InType = ESFXType::INGAME);
  /// With none of those checks.
  void PlaySound(const host::SoundClip& InClip);
  host::Routine PlaySoundWithDelay(std::string InSound, int InIndex, float InDelay);
  static const host::SoundClip* GetSoundByIndex(const std::vector<const host::SoundClip*>& InAudioClips, int InIndex);

  /// Does not start it.
  void SetBGMusic(const host::SoundClip* InMusic);
  void PlayBGMusic(bool bPlay);

  /// These two store the volume and apply it.
  void SetSFXVolume(float InValue);
  void SetMusicVolume(float InValue);
  /// Leaves the stored volumes alone.
  void TemporaryDisableSounds(bool bDisable);
  /// Changes the stored volume alone.
  static void ToggleSFXMute(bool bMute);

  static bool IsMuted() { return SFXVolume.Get() == 0; }
  static bool IsMusicMuted() { return BGMusicVolume.Get() == 0; }

  /// A volume in the key-value store; 1 until it is set.
  struct StoredVolume {
    std::string_view Key;

    float Get() const;
    void Set(float InValue) const;
  };

  static constexpr StoredVolume SFXVolume{"SOUND_VOLUME"};
  static constexpr StoredVolume BGMusicVolume{"BG_MUSIC_VOLUME"};
  static constexpr StoredVolume LastActiveSFXVolume{"LastActiveSFXVolume"};
  static constexpr StoredVolume LastActiveBGVolume{"LastActiveBGVolume"};

 private:
  struct Sound {
    std::vector<const host::SoundClip*> Variants;
    /// Scaled seconds since the scene was loaded.
    std::optional<float> LastPlayed;
  };

  host::SoundSource* SourceOf(ESFXType InType) const;

  host::Map<std::string, Sound> TypeClipTable;
  /// Not the game's generator, so that a run is the same with the sound on or off.
  host::RandomGenerator VariantPicker;
};
