/*
 * Passes each flip of the three switches on to the audio or to the vibration setting. The switches
 * raise their event in OnToggleClick and not when they are shown, so opening the panel applies
 * nothing.
 */
#include "ui/settings/ui_music_sound_haptic_toggles.h"

#include "framework/audio/audio.h"
#include "framework/persistence/persistence.h"
#include "host/core/fields.h"
#include "shell/constants.h"
#include "shell/startup/game_instance.h"
#include "ui/settings/ui_toggle_entry.h"

void UIMusicSoundHapticToggles::Describe(host::Fields& InFields) {
  InFields.Required("Music", Music);
  InFields.Required("Sounds", Sounds);
  InFields.Required("Vibro", Vibro);
}

void UIMusicSoundHapticToggles::OnCreate() {
  Music->EventOnToggleSwitch.Add(this, &UIMusicSoundHapticToggles::MusicOnEventOnToggleSwitch);
  Sounds->EventOnToggleSwitch.Add(this, &UIMusicSoundHapticToggles::SoundsOnEventOnToggleSwitch);
  Vibro->EventOnToggleSwitch.Add(this, &UIMusicSoundHapticToggles::VibroOnEventOnToggleSwitch);
}

void UIMusicSoundHapticToggles::MusicOnEventOnToggleSwitch(bool bOn) {
  // Volume is all or nothing, 1 or 0, and without an Audio instance the flip is not applied.
  if (Audio::I) Audio::I->SetMusicVolume(bOn ? 1 : 0);
}

void UIMusicSoundHapticToggles::SoundsOnEventOnToggleSwitch(bool bOn) {
  if (Audio::I) Audio::I->SetSFXVolume(bOn ? 1 : 0);
}

void UIMusicSoundHapticToggles::VibroOnEventOnToggleSwitch(bool bOn) {
  // Without a game instance neither the flag nor the value saved below is touched.
  if (!GameInstance::Exist()) return;
  GameInstance::I().bHapticEnabled = bOn;
  Persistence::SaveEncrypted(Constants::SaveKeys::ToggleHaptic, bOn ? 1 : 0);
}
