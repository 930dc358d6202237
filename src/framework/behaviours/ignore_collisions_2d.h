#pragma once

#include <vector>

#include "host/scene/behaviour.h"

/// Keeps a list of colliders from meeting one another.
class IgnoreCollisions2D : public host::Behaviour {
 public:
  std::vector<host::Ref<host::Collider>> IgnoreUs;

  void Describe(host::Fields& InFields) override;

 private:
  void OnCreate() override;
};
