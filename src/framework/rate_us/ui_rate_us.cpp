/*
 * Binds the listeners to the panel's buttons when it is shown and takes them off again when it
 * closes.
 */
#include "framework/rate_us/ui_rate_us.h"

#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"

void UIRateUs::Describe(host::Fields& InFields) {
  PopupPanel::Describe(InFields);
  InFields.Required("YesButton", YesButton);
  InFields.Required("NoButton", NoButton);
}

void UIRateUs::Toggle(bool bShow, Listener InYesCallback, Listener InNoCallback, Listener InCloseCallback) {
  ToggleListeners(bShow, InYesCallback, InNoCallback, InCloseCallback);
  bShow ? Show() : Close();
}

void UIRateUs::ToggleListeners(bool bOn, Listener InYesCallback, Listener InNoCallback, Listener InCloseCallback) {
  if (bOn) {
    // Kept because a closing call brings no listeners, and the removal has to name the ones that
    // were added.
    CurrentYesCallback = InYesCallback;
    CurrentNoCallback = InNoCallback;
    CurrentCloseCallback = InCloseCallback;
  }

  // The two helpers share one signature, so the same three calls bind or unbind.
  const auto toggle = bOn ? &AddClickListener : &RemoveClickListener;
  toggle(YesButton, CurrentYesCallback);
  toggle(NoButton, CurrentNoCallback);
  toggle(CloseButton, CurrentCloseCallback);
}

void UIRateUs::AddClickListener(host::Button* InButton, const Listener& InListener) {
  // A missing button or an empty listener is passed over, so a caller may leave out any of them.
  if (InButton && InListener) InButton->EventOnClick.Add(InListener);
}

void UIRateUs::RemoveClickListener(host::Button* InButton, const Listener& InListener) {
  if (InButton && InListener) InButton->EventOnClick.Remove(InListener);
}
