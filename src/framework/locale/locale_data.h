#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/fields.h"

/// A localisation id and its text.
struct LocaleEntry {
  std::string SID;
  std::string LString;

  void Describe(host::Fields& InFields) {
    InFields("SID", SID);
    InFields("LString", LString);
  }
};

/// The content of one language's resource.
struct LocaleData {
  /// A name of `Constants::Lang`.
  std::string LanguageCode;
  std::vector<std::optional<LocaleEntry>> Data;

  void Describe(host::Fields& InFields) {
    InFields("LanguageCode", LanguageCode);
    InFields("Data", Data);
  }

  std::string GetFileName(bool bJson) const { return "Locale_" + LanguageCode + (bJson ? ".json" : ".bytes"); }
};
