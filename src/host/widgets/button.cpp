/*
 * Turns a click into the configured calls, in order, and then an event, and darkens the view while
 * interaction is switched off.
 */
#include "host/widgets/button.h"

#include "host/core/fields.h"

namespace host {

void Button::Describe(Fields& InFields) {
  InFields("bInteractable", bInteractable);
  InFields("OnClick", OnClick);
}

void Button::Affect(WidgetView& InOutView) const {
  if (!bInteractable) InOutView.Tint *= Vec4(0.58f, 0.58f, 0.66f, 1);
}

void Button::OnPointerClick(const PointerEvent& InEvent) {
  if (!bInteractable) return;
  for (const MethodCall& call : OnClick) call.Invoke();
  EventOnClick.Raise();
}

}  // namespace host
