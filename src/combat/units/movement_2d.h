#pragma once

#include "host/core/math.h"
#include "host/physics/body.h"

/// Drives a unit's body by its steering or, while one lasts, by a push.
class Movement2D : public host::Behaviour {
 public:
  struct ImpulseData {
    host::Vec2 Direction{0};
    /// Units a second.
    float Magnitude = 0;
    float RemainedTime = 0;

    void Describe(host::Fields& InFields);
  };

  /// Units a second.
  float Speed = 0;
  /// Where the body turns to, and where the aimed part does. Zero turns nothing.
  host::Vec2 LookAt{0};
  host::Vec2 AimAt{0};
  /// Of length 1 at full speed.
  host::Vec2 MoveInput{0};
  host::Ref<host::Body> MyRigidBody;
  bool bImpulseEnabled = true;
  ImpulseData Impulse;

  void BeginPlay();
  /// Takes the body out of physics, and so out of every area that it is in, inside the call.
  void EndPlay();
  void Stop();
  void Restart() { SetEnabled(true); }

  void SetMoveInput(const host::Vec2& InInput) { MoveInput = InInput; }
  /// Replaces a running push.
  void ApplyImpulse(const ImpulseData& InData);
  void ToggleImpulse(bool bEnable) { bImpulseEnabled = bEnable; }

 private:
  void OnCreate() override;
  void OnUpdate(float InDeltaTime) override;
};
