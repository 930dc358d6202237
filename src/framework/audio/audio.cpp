/*
 * Maps sound ids to clip variants and plays them through separate sources for effects, interface
 * and music. `Init` publishes the instance and applies the stored volumes; each scene then
 * replaces the table through `InitSoundTableForScene`. The stored volumes are also the mute
 * switches: a value of exactly 0 means muted, whatever the source itself is set to.
 */
#include "framework/audio/audio.h"

#include "framework/audio/scene_audio.h"
#include "framework/core/extension_methods.h"
#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/scene/scene.h"
#include "host/services/store.h"
#include "host/sound/sound_source.h"

namespace {

// "S_Pop_2" loses its prefix and is cut at the next underscore, giving "Pop"; "S_Pop" has none
// left and stays "Pop". If the rest begins with an underscore it is kept whole, so the id is not
// empty. Names without the prefix get no id and stay out of the table. The result is a view into
// the clip's name.
std::optional<std::string_view> SoundIdOf(std::string_view InClipName) {
  constexpr std::string_view Prefix = "S_";
  if (!InClipName.starts_with(Prefix)) return std::nullopt;

  const std::string_view rest = InClipName.substr(Prefix.size());
  const std::size_t suffix = rest.find('_');
  return suffix == 0 ? rest : rest.substr(0, suffix);
}

}  // namespace

float Audio::StoredVolume::Get() const { return host::Store::Get().GetFloat(Key, 1); }

void Audio::StoredVolume::Set(float InValue) const { host::Store::Get().SetFloat(Key, InValue); }

bool Audio::Play(std::string_view InSound, ESFXType InType) { return I && I->PlaySound(InSound, AnyVariant, InType); }

void Audio::Describe(host::Fields& InFields) {
  InFields("SFXSource", SFXSource);
  InFields("UISource", UISource);
  InFields("MusicSource", MusicSource);
  InFields("GlobalSoundDelayValue", GlobalSoundDelayValue);
}

void Audio::Init() {
  // Play times count from the scene's load. One of 90 kept into a new scene would block its sound
  // until that clock passed 90.
  for (auto sound = TypeClipTable.begin(); sound != TypeClipTable.end(); ++sound) sound.value().LastPlayed.reset();
  if (SFXSource) SFXSource->SetVolume(SFXVolume.Get());
  if (MusicSource) MusicSource->SetVolume(BGMusicVolume.Get());
  I = this;
}

void Audio::InitSoundTableForScene(const SceneAudio* InSceneAudio) {
  // Cleared before the check, so a scene without audio does not keep the last scene's sounds.
  TypeClipTable.clear();
  if (!InSceneAudio) return host::LogError("Unable to load sounds for Current Scene! {}", host::Scene::Get().Name());

  for (const host::SoundClip* clip : InSceneAudio->AllClips) {
    if (const auto id = clip ? SoundIdOf(clip->Name()) : std::nullopt) {
      TypeClipTable[std::string(*id)].Variants.push_back(clip);
    }
  }

  SetBGMusic(InSceneAudio->BGMusic);
  if (MusicSource) InSceneAudio->bSetBGMusicAtStart ? MusicSource->Play() : MusicSource->Stop();
}

bool Audio::PlaySound(std::string_view InSound, int InIndex, ESFXType InType) {
  host::SoundSource* source = SourceOf(InType);
  Sound* sound = host::FindIn(TypeClipTable, InSound);
  // The stored effects volume mutes UI sounds as well.
  if (!source || !sound || IsMuted()) return false;

  // An entry is created together with its first clip, so there is at least one variant to pick
  // from.
  const int index = InIndex < 0 ? VariantPicker.Int(0, static_cast<int>(sound->Variants.size())) : InIndex;
  const host::SoundClip* clip = GetSoundByIndex(sound->Variants, index);
  if (!clip) return false;

  const float now = host::Clock::Get().TimeSinceSceneLoad();
  const float gap = GlobalSoundDelayValue > 0 ? GlobalSoundDelayValue : clip->Length();
  // The time belongs to the id, so its variants block each other. With a gap of 0.1, a sound
  // played at 2.0 is refused at 2.05 and plays at 2.2. A refusal does not extend the wait.
  if (sound->LastPlayed && *sound->LastPlayed + gap >= now) return false;

  sound->LastPlayed = now;
  source->PlayOnce(*clip);
  return true;
}

void Audio::PlaySound(const host::SoundClip& InClip) {
  if (SFXSource) SFXSource->PlayOnce(InClip);
}

// Owns its copy of the id, which has to last through the delay.
host::Routine Audio::PlaySoundWithDelay(std::string InSound, int InIndex, float InDelay) {
  co_await host::Delay(InDelay);
  PlaySound(InSound, InIndex, ESFXType::INGAME);
}

const host::SoundClip* Audio::GetSoundByIndex(const std::vector<const host::SoundClip*>& InAudioClips, int InIndex) {
  return ExtensionMethods::GetSafe(InAudioClips, InIndex);
}

void Audio::SetBGMusic(const host::SoundClip* InMusic) {
  if (InMusic && MusicSource) MusicSource->Clip = InMusic;
}

void Audio::PlayBGMusic(bool bPlay) {
  if (!MusicSource || !MusicSource->Clip) return;
  if (!bPlay) {
    MusicSource->Stop();
  } else if (!IsMusicMuted()) {
    MusicSource->Play();
  }
}

void Audio::SetSFXVolume(float InValue) {
  SFXVolume.Set(InValue);
  if (SFXSource) SFXSource->SetVolume(InValue);
}

void Audio::SetMusicVolume(float InValue) {
  BGMusicVolume.Set(InValue);
  if (!MusicSource) return;
  MusicSource->SetVolume(InValue);
  // Music that was not started while muted begins once the volume rises above 0.
  if (InValue > 0 && !MusicSource->IsPlaying()) MusicSource->Play();
}

void Audio::TemporaryDisableSounds(bool bDisable) {
  const float volume = bDisable ? 0 : 1;
  // A source whose stored volume is 0 is skipped, so lifting the pause does not unmute it.
  if (SFXSource && !IsMuted()) SFXSource->SetVolume(volume);
  if (MusicSource && !IsMusicMuted()) MusicSource->SetVolume(volume);
}

void Audio::ToggleSFXMute(bool bMute) {
  if (!I) return;
  // Saved before it is overwritten: muting at 0.7 stores 0.7 here, and unmuting restores it.
  if (bMute) LastActiveSFXVolume.Set(SFXVolume.Get());
  SFXVolume.Set(bMute ? 0 : LastActiveSFXVolume.Get());
}

host::SoundSource* Audio::SourceOf(ESFXType InType) const {
  switch (InType) {
    case ESFXType::UI:
      return UISource;
    case ESFXType::INGAME:
      return SFXSource;
  }
  return nullptr;
}
