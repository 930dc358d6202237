#pragma once

#include <vector>

#include "framework/behaviours/rotate.h"

namespace Veltro {

/// Knows the spinning wheels of a wheeled model.
class BuggyWheelRotation : public host::Behaviour {
 public:
  std::vector<host::Ref<Rotate>> RotatedWheels;

 private:
  void OnCreate() override {
    for (Rotate* wheel : Object().GetComponentsInChildren<Rotate>()) RotatedWheels.emplace_back(wheel);
  }
};

}  // namespace Veltro
