#pragma once

#include "host/core/ref.h"
#include "ui/settings/ui_music_sound_haptic_toggles.h"

namespace host {
class Button;
}

class UISelectedSkills;

/// The paused run: the owned abilities, the three settings, and the ways on and out.
class UICombatPausePanel : public UIMusicSoundHapticToggles {
 public:
  host::Ref<UISelectedSkills> SelectedSkills;
  host::Ref<host::Button> ExitButton;
  host::Ref<host::Button> ContinueButton;

  void Describe(host::Fields& InFields) override;

  void Show();
  void Hide();

 private:
  void OnCreate() override;
  void OnContinueClick();
  void OnExitClick();
};
