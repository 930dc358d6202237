/*
 * Routes enabling, disabling and clicks into one `Play`, which can drop sounds from objects that
 * are off screen.
 */
#include "framework/audio/play_audio.h"

#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/render/camera.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"

void PlayAudio::Describe(host::Fields& InFields) {
  InFields("OnEnableSound", OnEnableSound);
  InFields("OnDisableSound", OnDisableSound);
  InFields("OnClickSound", OnClickSound);
  InFields("Type", Type);
  InFields("bOnScreenOnly", bOnScreenOnly);
}

void PlayAudio::OnEnable() {
  ToggleSubsToButton(true);
  Play(OnEnableSound);
}

void PlayAudio::OnDisable() {
  ToggleSubsToButton(false);
  Play(OnDisableSound);
}

// Subscribing and unsubscribing both test `OnClickSound`, so emptying it while the object is
// enabled would leave the handler attached.
void PlayAudio::ToggleSubsToButton(bool bSubs) {
  if (host::Button* button = OnClickSound.empty() ? nullptr : Object().GetComponent<host::Button>()) {
    button->EventOnClick.Toggle(bSubs, this, &PlayAudio::OnClick);
  }
}

void PlayAudio::Play(const std::string& InSound) const {
  if (InSound.empty()) return;
  // Without a main camera there is nothing to test against, and the sound plays.
  const host::Camera* camera = bOnScreenOnly ? host::Camera::Main() : nullptr;
  if (!camera || ExtensionMethods::IsOnScreen(*camera, Object().Position())) Audio::Play(InSound, Type);
}
