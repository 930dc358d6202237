/*
 * Walks the chosen legs of a tour one after another, each in a Tour and session of its own, and
 * returns the sum of the errors that those sessions counted. The arguments and the profile folders
 * are checked first, so a bad one throws before the picture folder is made or a leg begins.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "playtest/commands/arguments.h"
#include "playtest/commands/commands.h"
#include "playtest/commands/tour/legs.h"
#include "playtest/commands/tour/tour.h"

namespace {

struct Leg {
  std::string_view Name;
  void (*Walk)(Tour&);
  bool bDebug = false;
};

// The order here is the order of the walk. A name is both what --only matches and the name of the
// leg's profile folder.
constexpr Leg Legs[] = {
    {"lobby", TourLobby},   {"panels", TourRunPanels}, {"debug", TourDebugPanels, /*bDebug=*/true},
    {"fights", TourFights}, {"cast", TourCast},
};

Constants::Lang TakeLanguage(Arguments& InArguments) {
  const std::string code = InArguments.TakeText("--language").value_or("en");
  if (code != "en" && code != "ru") throw std::invalid_argument("--language is en or ru");
  return code == "en" ? Constants::Lang::en : Constants::Lang::ru;
}

}  // namespace

int TakeTour(Arguments& InArguments) {
  SessionSettings settings = InArguments.TakeSessionSettings();
  const Constants::Lang language = TakeLanguage(InArguments);
  const std::optional<std::string> only = InArguments.TakeText("--only");
  const std::filesystem::path folder = InArguments.TakeWord("The folder for the pictures");
  InArguments.RefuseTheRest();
  if (only && std::ranges::count(Legs, *only, &Leg::Name) == 0) throw std::invalid_argument("Unknown leg " + *only);
  // Each leg needs a fresh profile: in a folder of its own under the data folder, when one is given.
  const std::filesystem::path dataFolder = settings.DataFolder;
  for (const Leg& leg : Legs) {
    const std::filesystem::path legFolder = dataFolder / leg.Name;
    std::error_code error;
    // A leg's folder that does not exist yet passes, as does that of a leg left out by --only.
    if (dataFolder.empty() || (only && leg.Name != *only) || !std::filesystem::exists(legFolder, error)) continue;
    if (!std::filesystem::is_empty(legFolder, error))
      throw std::invalid_argument(fmt::format("A tour needs fresh profiles, and {} is not empty", legFolder.string()));
  }

  std::filesystem::create_directories(folder);
  int errors = 0;
  for (const Leg& leg : Legs) {
    if (only && leg.Name != *only) continue;
    settings.bDebug = leg.bDebug;
    // Built from the saved dataFolder, since settings is reused: "data" gives "data/lobby" and
    // then "data/panels", not "data/lobby/panels".
    if (!dataFolder.empty()) settings.DataFolder = dataFolder / leg.Name;
    Tour tour(settings, language, folder);
    leg.Walk(tour);
    errors += tour.Game.ErrorCount;
  }
  return errors;
}
