#pragma once

#include "host/scene/behaviour.h"

/// Hides its object, each time that it is shown, until the player has started a run.
class UIDisableIfFirstSession : public host::Behaviour {
 protected:
  void OnEnable() override;
};
