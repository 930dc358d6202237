#pragma once

#include "host/scene/behaviour.h"

/// Plays "Click" on each press of the button on its object.
class ButtonClickSound : public host::Behaviour {
 private:
  void OnStart() override;
  void OnClick();
};
