/*
 * Opens a popup by dimming the background and punching the scale of its content, and closes it by
 * shrinking the content while the background clears. One tween on each side carries the call to
 * the finish hook: the punch on show, the background's fade on close. A plain wait stands in when
 * that part is absent.
 */
#include "framework/ui/panels/popup_panel.h"

#include "framework/pool/pool_extension_methods.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/tween/tween.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/widget_group.h"

namespace {

constexpr float DimSeconds = 0.3f;
constexpr float ShowSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.4f;
constexpr float CloseSeconds = 0.6f;

}  // namespace

void PopupPanel::Describe(host::Fields& InFields) {
  Panel::Describe(InFields);
  InFields("InnerCGroup", InnerCGroup);
  InFields("ScalableRect", ScalableRect);
  InFields("Background", Background);
  InFields("CloseButton", CloseButton);
  InFields("DeleteOnClose", DeleteOnClose);
  InFields("BackgroundAlpha", BackgroundAlpha);
}

void PopupPanel::OnStart() {
  if (CloseButton) CloseButton->EventOnClick.Add(this, &PopupPanel::Close);
}

void PopupPanel::OnDestroy() {
  // Completion calls of these tweens capture this panel, so they must not run once it is gone.
  if (ScalableRect) host::KillTweens(*ScalableRect);
  if (Background) host::KillTweens(*Background);
}

void PopupPanel::OnShowStart() {
  Object().SetActive(true);
  TakeInput(false);

  if (Background) {
    Background->Color.A = 0;
    host::TweenAlpha(*Background, BackgroundAlpha, DimSeconds).Unscaled();
  }
  // An earlier close leaves the scale at (0, 0, 1), so a popup that is shown again has to be
  // restored before the punch.
  if (ScalableRect) ScalableRect->SetLocalScale(1);

  // The punch takes 0.5 seconds and the dimming 0.3, so the finish hangs on the longer of the two.
  const host::Tween entrance = ScalableRect
                                   ? host::TweenPunchScale(*ScalableRect, {0.2f, 0.2f, 0}, ShowSeconds, 3, 1).Unscaled()
                                   : host::TweenSequence(Object()).Wait(ShowSeconds);
  entrance.OnComplete([this] { OnShowFinish(); });
}

void PopupPanel::OnShowFinish() {
  TakeInput(true);
  Panel::OnShowFinish();
}

void PopupPanel::OnCloseStart() {
  TakeInput(false);

  if (ScalableRect) {
    // A tween still running on the rect would compete with the shrink for its scale.
    host::KillTweens(*ScalableRect);
    host::TweenScale(*ScalableRect, host::Vec3(0, 0, 1), ShrinkSeconds).Eased(host::Ease::InBack).Unscaled();
  }
  // At 0.6 seconds this outlasts the shrink's 0.4, so the content is gone before the finish hook
  // runs.
  const host::Tween exit =
      Background ? host::TweenAlpha(*Background, 0, CloseSeconds) : host::TweenSequence(Object()).Wait(CloseSeconds);
  exit.Unscaled().OnComplete([this] { OnCloseFinish(); });

  Panel::OnCloseStart();
}

void PopupPanel::OnCloseFinish() {
  Panel::OnCloseFinish();
  DeleteOnClose ? PoolExtensionMethods::ADestroy(&Object()) : Object().SetActive(false);
}

void PopupPanel::TakeInput(bool bTake) {
  if (InnerCGroup) InnerCGroup->bTakesInput = bTake;
}
