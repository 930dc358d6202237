/*
 * Moves an element between its hidden and shown poses by position, scale or both, with one
 * duration, delay and ease for all. The end of a hide can deactivate the object, and Show
 * activates it again. With neither bMove nor bScale set, Show only activates and Hide changes
 * nothing.
 */
#include "framework/ui/ui_show_hide_element.h"

#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/rect.h"

void UIShowHideElement::Describe(host::Fields& InFields) {
  InFields("bMove", bMove);
  InFields("HiddenPosition", HiddenPosition);
  InFields("ShownPosition", ShownPosition);
  InFields("bScale", bScale);
  InFields("HiddenScale", HiddenScale);
  InFields("ShownScale", ShownScale);
  InFields("Duration", Duration);
  InFields("Delay", Delay);
  InFields("Ease", Ease);
  InFields("DisableAfterHide", DisableAfterHide);

  InFields.CheckLater([this] { return bMove && !MovedRect() ? "bMove needs a Rect on the same object" : ""; });
}

void UIShowHideElement::Show(bool bFromHidden) {
  // A hide still under way would otherwise reach its end later and deactivate the element just
  // shown.
  host::KillTweens(Object());
  Object().SetActive(true);

  if (host::Rect* rect = MovedRect()) {
    if (bFromHidden) rect->SetAnchoredPosition(HiddenPosition);
    Timed(host::TweenAnchoredPosition(*rect, ShownPosition, Duration));
  }
  if (bScale) Timed(host::TweenScale(Object(), ShownScale, Duration));
}

void UIShowHideElement::Hide(bool bFromShown) {
  // Position or scale may be tweened alone, so each hide tween carries this call.
  const auto onHidden = [this] {
    if (DisableAfterHide) Object().SetActive(false);
  };

  if (host::Rect* rect = MovedRect()) {
    // By a tween, so that the snap comes after whatever a running show sets in the same step.
    if (bFromShown) host::TweenAnchoredPosition(*rect, ShownPosition, 0);
    Timed(host::TweenAnchoredPosition(*rect, HiddenPosition, Duration)).OnComplete(onHidden);
  }
  if (bScale) Timed(host::TweenScale(Object(), HiddenScale, Duration)).OnComplete(onHidden);
}

// Returns null while bMove is off, which is how Show and Hide skip the position. The rect is
// looked up on first use and then kept.
host::Rect* UIShowHideElement::MovedRect() {
  if (!bMove) return nullptr;
  if (!MyRect) MyRect = Object().GetComponent<host::Rect>();
  return MyRect;
}

host::Tween UIShowHideElement::Timed(host::Tween InTween) const {
  return InTween.Eased(Ease).Delayed(Delay).Unscaled();
}
