#pragma once

#include <string>
#include <string_view>

#include "host/scene/behaviour.h"

namespace host {
class Text;
}

class Locale;

/// Takes the authored text of the label on its object for an id, and shows the translation when it starts.
class LocaleText : public host::Behaviour {
 public:
  /// Keeps the label from being translated when it starts.
  bool IsInitialised = false;
  /// Turns each backslash-N into a line break.
  bool IsCheckForNewline = false;

  std::string Sid;

  void Describe(host::Fields& InFields) override;

  virtual void UpdateText(const Locale& InLocale);
  virtual void SetText(std::string_view InNewText, std::string_view InSid);
  /// Shows the text as it is.
  void SetTextInternal(std::string_view InText);

 private:
  void OnStart() override;
  void Show(std::string_view InText);

  host::Ref<host::Text> Label;
};
