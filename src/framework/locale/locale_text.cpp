/*
 * Ties a label to a localisation id. The id comes either from the authored text at the start or
 * from SetText, and UpdateText looks it up anew whenever the language changes.
 */
#include "framework/locale/locale_text.h"

#include "framework/locale/locale.h"
#include "host/core/fields.h"
#include "host/core/text.h"
#include "host/scene/scene_object.h"
#include "host/widgets/text.h"

void LocaleText::Describe(host::Fields& InFields) {
  InFields("IsInitialised", IsInitialised);
  InFields("IsCheckForNewline", IsCheckForNewline);
}

void LocaleText::UpdateText(const Locale& InLocale) { Show(InLocale.Get(Sid)); }

void LocaleText::SetText(std::string_view InNewText, std::string_view InSid) {
  Sid = InSid;
  IsInitialised = true;
  // Its start will now pass it over, so the label must be found here.
  if (!Label) Label = Object().GetComponent<host::Text>();
  Show(InNewText);
}

void LocaleText::SetTextInternal(std::string_view InText) {
  // There is no label until OnStart or SetText has found one; a call before that shows nothing.
  if (Label) Label->SetText(InText);
}

void LocaleText::OnStart() {
  if (IsInitialised || !Locale::I) return;
  Label = Object().GetComponent<host::Text>();
  if (!Label) return;
  // The authored text must be read before the translation overwrites it, as it is the id for later
  // lookups.
  Sid = Label->GetText();
  UpdateText(*Locale::I);
}

void LocaleText::Show(std::string_view InText) {
  IsCheckForNewline ? SetTextInternal(host::ReplaceAll(InText, "\\N", "\n")) : SetTextInternal(InText);
}
