#pragma once

#include "host/core/event.h"
#include "host/scene/behaviour.h"
#include "host/tween/tween.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

/// Offers the fallen hero another life for a video. The countdown only adds urgency: the offer stands until answered.
class UIRevivePanel : public host::Behaviour {
 public:
  int TimerSeconds = 5;
  host::Ref<host::Text> CounterText;
  host::Ref<host::Image> ProgressBar;
  host::Ref<host::Button> NoButton;
  host::Ref<host::Button> YesButton;

  void Describe(host::Fields& InFields) override;

  /// Opens, and pauses the game, once the hero has had time to fly apart.
  host::Task Show(host::Handler<bool> InOnReviveResultCallback);
  void Hide();

 private:
  void OnCreate() override;
  void OnUpdate(float InDeltaTime) override;

  host::Task TimerRoutineTask(host::CancelToken InToken);
  void OnYESClick();
  void OnNOClick() { OnADResult(false); }
  void OnADResult(bool bSuccess);

  host::Handler<bool> ResultCallback;
  host::CancelSource CTokenSource;
  float SecondsElapsed = 0;
  host::Tween CounterPunch;
};
