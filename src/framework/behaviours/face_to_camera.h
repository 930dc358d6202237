#pragma once

#include "host/scene/behaviour.h"

namespace host {
class Camera;
}

/// Keeps its object turned the way that the main camera looks.
class FaceToCamera : public host::Behaviour {
 private:
  void OnEnable() override;
  void OnLateUpdate(float InDeltaTime) override;

  host::Ref<host::Camera> FaceToMe;
};
