/*
 * Draws attention to a button by switching its animator on and off. A press rests the animator and
 * a release starts a delayed routine that wakes it, both only while bIsOn holds. Turning off for
 * good clears that flag and ends the routines.
 */
#include "framework/ui/need_click_button.h"

#include "framework/ui/button_animation.h"
#include "host/animation/animator.h"
#include "host/core/fields.h"

void NeedClickButton::Describe(host::Fields& InFields) {
  InFields.Required("ButtonAnimator", ButtonAnimator);
  InFields("ButtonAnimation", ButtonAnimation);
  InFields("bIsOn", bIsOn);

  InFields.Method("TurnOn", [this] { TurnOn(); });
  InFields.Method("TurnOffForever", [this] { TurnOffForever(); });
  InFields.Method("OnButtonDown", [this] { OnButtonDown(); });
  InFields.Method("OnButtonUp", [this] { OnButtonUp(); });
}

void NeedClickButton::TurnOn() {
  Animate(true);
  bIsOn = true;
}

void NeedClickButton::TurnOffForever() {
  bIsOn = false;
  // An earlier release may still be waiting to resume; left running, it would switch the animator
  // on again after this call.
  StopRoutines();
  Animate(false);
}

void NeedClickButton::OnButtonDown() {
  if (bIsOn) Animate(false);
}

void NeedClickButton::OnButtonUp() {
  if (bIsOn) ResumeAfter(ButtonAnimation ? ButtonAnimation->releaseDurationSec : 0);
}

void NeedClickButton::Animate(bool bAnimate) {
  if (ButtonAnimator) ButtonAnimator->SetEnabled(bAnimate);
}

host::Routine NeedClickButton::ResumeAfter(float InSeconds) {
  co_await host::Delay(InSeconds);
  Animate(true);
}
