#pragma once

#include "host/scene/behaviour.h"

class UIToggleEntry;

/// Applies the three settings the moment that their switches are flipped.
class UIMusicSoundHapticToggles : public host::Behaviour {
 public:
  host::Ref<UIToggleEntry> Music;
  host::Ref<UIToggleEntry> Sounds;
  host::Ref<UIToggleEntry> Vibro;

  void Describe(host::Fields& InFields) override;

 protected:
  void OnCreate() override;

 private:
  void MusicOnEventOnToggleSwitch(bool bOn);
  void SoundsOnEventOnToggleSwitch(bool bOn);
  void VibroOnEventOnToggleSwitch(bool bOn);
};
