#pragma once

#include "host/scene/behaviour.h"

/// Puts its object ahead of the player again whenever it has fallen too far behind.
class KeepNearThePlayer : public host::Behaviour {
 public:
  float m_limitDistance = 15;

  void Describe(host::Fields& InFields) override;

 private:
  void OnUpdate(float InDeltaTime) override;
};
