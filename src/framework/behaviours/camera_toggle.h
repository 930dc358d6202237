#pragma once

#include "host/scene/behaviour.h"

/// Deactivates its object when it starts, unless the camera on it is the main one.
class CameraToggle : public host::Behaviour {
 private:
  void OnStart() override;
};
