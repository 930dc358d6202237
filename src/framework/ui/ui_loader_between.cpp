/*
 * Fades an overlay in, out, or in and out around an action. Each public call picks the content
 * variant and activates the object, then starts a routine. The routine launches the tweens and
 * waits for the same length of time on its own delay, after which it calls back.
 */
#include "framework/ui/ui_loader_between.h"

#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/tween/tween.h"
#include "host/widgets/image.h"
#include "host/widgets/widget_group.h"

void UILoaderBetween::Describe(host::Fields& InFields) {
  InFields("timeToShowHide", timeToShowHide);
  InFields("LoaderBcgrImages", LoaderBcgrImages);
  InFields("CGroup", CGroup);
  InFields("UIWaitForPlayersText", UIWaitForPlayersText);
  InFields("NormalObject", NormalObject);
  InFields("HintObject", HintObject);
}

void UILoaderBetween::Show(Callback InFinishCallback, bool bHint) {
  Activate(bHint);
  ShowRoutine(std::move(InFinishCallback));
}

void UILoaderBetween::Hide(Callback InFinishCallback, bool bHint) {
  Activate(bHint);
  HideRoutine(std::move(InFinishCallback));
}

void UILoaderBetween::ShowHideOverlay(Callback InActionBetween, bool bHint) {
  Activate(bHint);
  ShowHideRoutine(std::move(InActionBetween));
}

void UILoaderBetween::EnableFakeText() {
  if (UIWaitForPlayersText) UIWaitForPlayersText->SetActive(true);
}

void UILoaderBetween::SetTimeToShowHide() {
  // The comparison is exact, which works because -1 has an exact float value. Other values are
  // kept, 0 included.
  if (timeToShowHide == -1) timeToShowHide = 0.5f;
}

void UILoaderBetween::OnCreate() { Object().SetAsLastSibling(); }

void UILoaderBetween::Activate(bool bHint) {
  if (NormalObject) NormalObject->SetActive(!bHint);
  if (HintObject) HintObject->SetActive(bHint);
  // A finished hide leaves the object inactive, so the next fade has to switch it on first.
  Object().SetActive(true);
}

host::Routine UILoaderBetween::ShowRoutine(Callback InFinishCallback) {
  SetTimeToShowHide();
  for (host::Image* image : LoaderBcgrImages) {
    // An image that is itself switched off keeps its alpha and takes no part in the fade.
    if (!image || !image->Object().IsActiveSelf()) continue;
    image->Color.A = 0;
    Object().SetAsLastSibling();
    host::TweenAlpha(*image, 1, timeToShowHide);
  }
  if (CGroup) host::TweenAlpha(*CGroup, 1, timeToShowHide);

  co_await host::Delay(timeToShowHide);
  if (InFinishCallback) InFinishCallback();
}

host::Routine UILoaderBetween::HideRoutine(Callback InFinishCallback) {
  SetTimeToShowHide();
  for (host::Image* image : LoaderBcgrImages) {
    if (!image) continue;
    // Images start from opaque whatever alpha they had, while the group below fades from its
    // present one.
    image->Color.A = 1;
    host::TweenAlpha(*image, 0, timeToShowHide);
  }
  if (CGroup) host::TweenAlpha(*CGroup, 0, timeToShowHide);

  co_await host::Delay(timeToShowHide);
  // Deactivation precedes the callback, so a callback that calls Show is not undone by it.
  Object().SetActive(false);
  if (InFinishCallback) InFinishCallback();
}

host::Routine UILoaderBetween::ShowHideRoutine(Callback InActionBetween) {
  // The action runs at the end of ShowRoutine, under the covered screen. The fade out waits for
  // the action to return, not for work it leaves running. At the default time the action comes
  // after 0.5 seconds and the overlay goes about 0.5 seconds after it returns.
  co_await ShowRoutine(std::move(InActionBetween));
  HideRoutine(nullptr);
}
