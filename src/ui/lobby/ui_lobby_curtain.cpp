#include "ui/lobby/ui_lobby_curtain.h"

#include "host/render/camera_rig.h"
#include "host/scene/scene_object.h"
#include "host/tween/tween.h"
#include "host/widgets/widget_group.h"

void UILobbyCurtain::OnEnable() {
  bLifting = false;
  if (host::WidgetGroup* group = Object().GetComponent<host::WidgetGroup>()) {
    // A lift still under way would go on fading the curtain that has just been drawn again.
    host::KillTweens(*group);
    group->Alpha = 1;
  }
}

void UILobbyCurtain::OnUpdate(float) {
  if (bLifting || !host::CameraRig::AllSettled()) return;
  bLifting = true;
  if (host::WidgetGroup* group = Object().GetComponent<host::WidgetGroup>())
    host::TweenAlpha(*group, 0, FadeSeconds).Unscaled();
}
