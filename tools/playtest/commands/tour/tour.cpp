/*
 * Leads a session to its lobby in the tour's language, then inspects the widgets on show and, when
 * there is a folder, saves pictures.
 */
#include "playtest/commands/tour/tour.h"

#include <fmt/format.h>

#include "framework/locale/locale.h"
#include "host/core/names.h"
#include "playtest/commands/tour/widget_rules.h"

void Tour::Arrive() {
  Game.ReachLobby();
  Locale::I->ChangeLanguage(Language);
  Game.Step(2);
}

void Tour::Stop(std::string_view InName) {
  WidgetRules::InspectScreen(fmt::format("{} ({})", InName, host::NameOf(Language)));
  if (Folder) Game.SavePicture(*Folder / fmt::format("{}.png", InName));
}

void Tour::StopAfter(float InSeconds, std::string_view InName) {
  Game.Advance(InSeconds);
  Stop(InName);
}

void Tour::Film(float InSeconds, std::string_view InName) {
  constexpr int PictureCount = 10;
  if (Folder) std::filesystem::create_directories(*Folder / "motion");
  for (int i = 0; i < PictureCount; ++i) {
    // Filming 1.2 seconds takes a picture after every 0.12; without a folder the same time still
    // passes.
    Game.Advance(InSeconds / PictureCount);
    if (Folder) Game.SavePicture(*Folder / "motion" / fmt::format("{}_{}.png", InName, i));
  }
}
