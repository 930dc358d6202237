#pragma once

#include <string>

#include "framework/audio/audio.h"
#include "host/scene/behaviour.h"

/// Plays a sound when its object is enabled or disabled, or its button is clicked. An empty id plays nothing.
class PlayAudio : public host::Behaviour {
 public:
  std::string OnEnableSound;
  std::string OnDisableSound;
  std::string OnClickSound;
  Audio::ESFXType Type = Audio::ESFXType::INGAME;
  bool bOnScreenOnly = false;

  void Describe(host::Fields& InFields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnClick() { Play(OnClickSound); }
  void ToggleSubsToButton(bool bSubs);
  void Play(const std::string& InSound) const;
};
