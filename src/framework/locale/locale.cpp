/*
 * Loads one language's table at a time and answers lookups from it, giving the id back where there
 * is no text. Init loads the first table and then publishes the instance; ChangeLanguage swaps the
 * table, stores the choice and refreshes the labels. Both also pass the language's time units on
 * to TimerFormat.
 */
#include "framework/locale/locale.h"

#include "framework/locale/locale_data.h"
#include "framework/locale/locale_text.h"
#include "framework/locale/timer_format.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/save_load_data.h"
#include "framework/ui/panels/ui_manager.h"
#include "host/core/log.h"
#include "host/core/text.h"
#include "host/services/device.h"
#include "host/widgets/canvas.h"

std::string Locale::GetText(std::string_view InSID) { return I ? I->Get(InSID) : std::string(InSID); }

Constants::Lang Locale::SystemLanguageToStr(std::string_view InLanguage) {
  return InLanguage == "ru" ? Constants::Lang::ru : Constants::Lang::en;
}

std::string Locale::TableName(Constants::Lang InLanguage) { return "Locale_" + host::NameOf(InLanguage); }

host::Routine Locale::Init() {
  if (!Persistence::IsHasSavedLang()) {
    Persistence::Lang.Set(static_cast<int>(SystemLanguageToStr(host::Device::Get().SystemLanguage())));
  }

  co_await host::NextFrame();
  const bool bLoaded = LoadLanguage(Constants::Lang::en);
  // Published before the event, so that its listeners can already use GetText. This happens even
  // after a failed load, when lookups give back their ids.
  I = this;
  SetTimePostfixes();
  OnInitDone.Raise(bLoaded);
}

host::Routine Locale::ChangeLanguage(Constants::Lang InNewLanguage) {
  co_await host::NextFrame();
  if (!LoadLanguage(InNewLanguage)) co_return;
  // Stores the language that the table names for itself, which LoadLanguage has just put in
  // CurrentLanguage.
  Persistence::Lang.Set(static_cast<int>(CurrentLanguage));

  if (const host::Canvas* canvas = UIManager::I().MainCanvas()) {
    // Inactive labels are included, or they would show the old language once activated.
    UpdateTexts(canvas->Object().GetComponentsInChildren<LocaleText>(host::ESearch::IncludeInactive));
  }
  SetTimePostfixes();
  OnLanguageChangedEvent.Raise();
}

std::string Locale::Get(std::string_view InSID) const {
  const std::string_view id = host::Trim(InSID);
  const std::string* text = host::FindIn(CurrentLocaleDictionary, id);
  return text ? *text : std::string(id);
}

void Locale::UpdateTexts(std::span<LocaleText* const> InTextArray) const {
  for (LocaleText* text : InTextArray) {
    if (text) text->UpdateText(*this);
  }
}

bool Locale::LoadLanguage(Constants::Lang InLanguage) {
  const std::string code = host::NameOf(InLanguage);
  const auto data = SaveLoadData::LoadObjectFromJSONRes<LocaleData>(TableName(InLanguage));
  const auto language = data ? host::ParseEnum<Constants::Lang>(data->LanguageCode) : std::nullopt;
  // All checks come before the dictionary is touched, so a failed load leaves the present language
  // whole. NUM parses as a name of the enum but is refused.
  if (!language || language == Constants::Lang::NUM) {
    host::LogError("[ERROR] Can't load Language Data with Lang = {}", code);
    return false;
  }

  if (!data->Data.empty()) CurrentLocaleDictionary.clear();
  for (const std::optional<LocaleEntry>& entry : data->Data) {
    // The first of several entries with the same id wins; null entries and empty ids are passed
    // over.
    if (entry && !entry->SID.empty()) CurrentLocaleDictionary.try_emplace(entry->SID, entry->LString);
  }
  CurrentLanguage = *language;
  return true;
}

// If the id has no text, Get returns the id itself, which has no commas and so too few parts to
// replace the units.
void Locale::SetTimePostfixes() const { TimerFormat::SetTimePostfixes(host::Split(Get("SID_TIME_FORMAT"), ',')); }
