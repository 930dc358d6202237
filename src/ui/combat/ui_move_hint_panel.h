#pragma once

#include "host/scene/behaviour.h"
#include "host/widgets/input/pointer_listener.h"

namespace host {
class Joystick;
struct PointerEvent;
}  // namespace host

/// Covers a game that waits, paused, for the player's thumb. The touch that resumes it also steers.
class UIMoveHintPanel : public host::Behaviour, public host::PointerListener {
 public:
  host::Ref<host::SceneObject> MoveHint;
  host::Ref<host::Joystick> MyJoystick;

  void Describe(host::Fields& InFields) override;

  void Show();
  /// Only a touch takes the overlay away.
  void Hide() {}

  void OnPointerDown(const host::PointerEvent& InEvent) override;
  void OnPointerDrag(const host::PointerEvent& InEvent) override;
  void OnPointerUp(const host::PointerEvent& InEvent) override;
  bool FollowsDrags() const override { return true; }

 private:
  /// Hiding the overlay under a second finger would cancel the one that steers.
  int FingersDown = 0;
};
