/*
 * Fades the panel's widget group in on show and out on close, and lets the end of each tween call
 * the finish hook that frees the panel for its next order. Input is off during both fades. Without
 * a group there is nothing to fade, and the finish hook is called directly.
 */
#include "framework/ui/panels/big_panel.h"

#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/tween/tween.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/widget_group.h"

namespace {

constexpr float FadeSeconds = 0.4f;

}  // namespace

void BigPanel::Describe(host::Fields& InFields) {
  Panel::Describe(InFields);
  InFields.Required("CGroup", CGroup);
  InFields("Background", Background);
  InFields("CloseButton", CloseButton);
  InFields("DeleteOnClose", DeleteOnClose);
}

void BigPanel::OnStart() {
  if (CloseButton) CloseButton->EventOnClick.Add(this, &BigPanel::Close);
}

void BigPanel::OnShowStart() {
  Object().SetActive(true);
  if (!CGroup) return OnShowFinish();

  CGroup->bTakesInput = false;
  CGroup->Alpha = 0;
  host::TweenAlpha(*CGroup, 1, FadeSeconds).OnComplete([this] { OnShowFinish(); });
}

void BigPanel::OnShowFinish() {
  if (CGroup) CGroup->bTakesInput = true;
  // The base clears the showing flag; without this call Show and Close would keep returning early.
  Panel::OnShowFinish();
}

void BigPanel::OnCloseStart() {
  // Those who hear of the close find the panel already deaf to touches.
  if (CGroup) {
    CGroup->bTakesInput = false;
    host::TweenAlpha(*CGroup, 0, FadeSeconds).OnComplete([this] { OnCloseFinish(); });
  }
  Panel::OnCloseStart();
  // Comes after the base call, so that listeners hear the start of the close before its finish.
  if (!CGroup) OnCloseFinish();
}
