#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/core/constants.h"
#include "playtest/driver/session.h"

/// A fresh game that is led from one sight to the next. Unlike the bot, a tour may set the game's state to get there.
class Tour {
 public:
  Session Game;

  /// Without a folder it draws nothing, and only inspects the widgets.
  Tour(const SessionSettings& InSettings, Constants::Lang InLanguage, std::optional<std::filesystem::path> InFolder)
      : Game(InSettings), Language(InLanguage), Folder(std::move(InFolder)) {}

  /// Waits for the first lobby, and switches to the tour's language.
  void Arrive();
  /// Inspects the widgets on show, and writes the picture InName.png.
  void Stop(std::string_view InName);
  /// The same, once what has just begun to move has settled.
  void StopAfter(float InSeconds, std::string_view InName);
  /// Lets the time pass, and writes ten pictures of it to "motion", by which a movement can be judged.
  void Film(float InSeconds, std::string_view InName);

 private:
  Constants::Lang Language;
  std::optional<std::filesystem::path> Folder;
};
