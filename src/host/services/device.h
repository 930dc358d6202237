#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/core/system.h"

namespace host {

/// The small things that the game asks of the device. Without a window they are only noted.
class Device : public EngineSystem<Device> {
 public:
  static constexpr std::string_view ApplicationId = "org.rivetstorm.game";

  /// Answers in place of the device.
  std::optional<std::string> LanguageOverride;

  /// The player's language as a two-letter code; "en" when the device names none.
  std::string SystemLanguage() const;

  /// Opens an http, https or market address in its application. Anything else is an error, since the system would as
  /// readily run a local file.
  void OpenUrl(const std::string& InUrl);
  const std::string& LastOpenedUrl() const { return OpenedUrl; }

  void SetScreenNeverSleeps(bool bInNeverSleeps);
  bool ScreenNeverSleeps() const { return bNeverSleeps; }

 private:
  std::string OpenedUrl;
  bool bNeverSleeps = false;
};

}  // namespace host
