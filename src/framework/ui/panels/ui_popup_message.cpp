/*
 * Puts up a localized text and starts a countdown of 1.2 seconds that hides it. Both Show and Hide
 * begin by stopping the previous countdown.
 */
#include "framework/ui/panels/ui_popup_message.h"

#include "framework/locale/locale.h"
#include "framework/ui/ui_show_hide_element.h"
#include "host/core/fields.h"
#include "host/widgets/text.h"

namespace {

constexpr float SecondsOnShow = 1.2f;

}  // namespace

void UIPopupMessage::Describe(host::Fields& InFields) {
  Panel::Describe(InFields);
  InFields.Required("Description", Description);
  InFields.Required("SHE", SHE);
}

void UIPopupMessage::Show(std::string_view InSID) {
  // Otherwise a message shown again after 1 second would be hidden 0.2 seconds later by the first
  // countdown.
  HideRoutine.Stop();
  if (Description) Description->SetText(Locale::GetText(InSID));
  if (SHE) SHE->Show(true);
  HideRoutine = HideAfter(SecondsOnShow);
}

void UIPopupMessage::Hide() {
  HideRoutine.Stop();
  if (SHE) SHE->Hide(false);
}

host::Routine UIPopupMessage::HideAfter(float InSeconds) {
  co_await host::UnscaledDelay(InSeconds);
  Hide();
}
