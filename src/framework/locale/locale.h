#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/core/constants.h"
#include "host/core/containers.h"
#include "host/core/event.h"
#include "host/scene/behaviour.h"

class LocaleText;

/// Holds the present language's table, and looks texts up in it by their "SID_" ids.
class Locale : public host::Behaviour {
 public:
  /// Null until the initialisation has ended.
  static inline host::Ref<Locale> I;

  /// Raised once, with whether a table was loaded.
  host::Event<bool> OnInitDone;
  host::Event<> OnLanguageChangedEvent;

  Constants::Lang CurrentLanguage = Constants::Lang::en;

  static Locale* Get() { return I; }
  /// The id itself when it has no text, or before the initialisation has ended.
  static std::string GetText(std::string_view InSID);
  /// InLanguage is the device's two-letter code.
  static Constants::Lang SystemLanguageToStr(std::string_view InLanguage);
  /// The resource that holds a language's table.
  static std::string TableName(Constants::Lang InLanguage);

  /// Loads English, whatever language is stored, in a later frame.
  host::Routine Init();
  /// Also translates the labels below the main canvas anew. When the table cannot be loaded, nothing changes.
  host::Routine ChangeLanguage(Constants::Lang InNewLanguage);

  std::string Get(std::string_view InSID) const;
  void UpdateTexts(std::span<LocaleText* const> InTextArray) const;

 private:
  bool LoadLanguage(Constants::Lang InLanguage);
  void SetTimePostfixes() const;

  host::Map<std::string, std::string> CurrentLocaleDictionary;
};
