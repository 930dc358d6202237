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
  if (!settings.DataFolder.empty())
    throw std::invalid_argument("A tour needs fresh profiles, so it takes no --data-dir");
  if (only && std::ranges::count(Legs, *only, &Leg::Name) == 0) throw std::invalid_argument("Unknown leg " + *only);

  std::filesystem::create_directories(folder);
  int errors = 0;
  for (const Leg& leg : Legs) {
    if (only && leg.Name != *only) continue;
    settings.bDebug = leg.bDebug;
    Tour tour(settings, language, folder);
    leg.Walk(tour);
    errors += tour.Game.ErrorCount;
  }
  return errors;
}
