#include "ui/lobby/ui_lobby_curtain.h"

#include "host/render/camera_rig.h"
#include "host/scene/scene_object.h"
#include "host/tween/tween.h"
#include "host/widgets/image.h"

void UILobbyCurtain::OnEnable() {
  bLifting = false;
  if (host::Image* image = Object().GetComponent<host::Image>()) {
    // A lift still under way would go on fading the curtain that has just been drawn again.
    host::KillTweens(*image);
    image->Color.A = 1;
  }
}

void UILobbyCurtain::OnUpdate(float) {
  if (bLifting || !host::CameraRig::AllSettled()) return;
  bLifting = true;
  if (host::Image* image = Object().GetComponent<host::Image>()) host::TweenAlpha(*image, 0, FadeSeconds).Unscaled();
}
