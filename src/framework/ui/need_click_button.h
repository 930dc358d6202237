#pragma once

#include "host/scene/behaviour.h"

namespace host {
class Animator;
}

class ButtonAnimation;

/// Calls attention to a button with an animation, which rests while the button is held. `PointerCalls` binds
/// "OnButtonDown" and "OnButtonUp".
class NeedClickButton : public host::Behaviour {
 public:
  host::Ref<host::Animator> ButtonAnimator;
  /// The animation resumes when this one's release has played.
  host::Ref<::ButtonAnimation> ButtonAnimation;
  bool bIsOn = true;

  void Describe(host::Fields& InFields) override;

  void TurnOn();
  void TurnOffForever();
  void OnButtonDown();
  void OnButtonUp();

 private:
  void Animate(bool bAnimate);
  host::Routine ResumeAfter(float InSeconds);
};
