/*
 * Subscribes once, at start, and sends presses through the UI source; an object without a button
 * stays silent.
 */
#include "framework/audio/button_click_sound.h"

#include "framework/audio/audio.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"

void ButtonClickSound::OnStart() {
  if (auto* button = Object().GetComponent<host::Button>()) button->EventOnClick.Add(this, &ButtonClickSound::OnClick);
}

void ButtonClickSound::OnClick() { Audio::Play("Click", Audio::ESFXType::UI); }
