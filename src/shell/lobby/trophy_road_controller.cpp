/*
 * Loads the trophy road once, sets its progress from the trophies in the profile, and passes it to
 * the display if there is one. BeginPlay ends with RefreshRoutine, which can also be called alone
 * when the trophies change.
 */
#include "shell/lobby/trophy_road_controller.h"

#include "shell/config/configs.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/the_game_mode.h"
#include "ui/lobby/ui_trophy_road.h"

void TrophyRoadController::Describe(host::Fields& InFields) { InFields("UI", UI); }

void TrophyRoadController::BeginPlay() {
  // Data outlives EndPlay, so later entries to the lobby reuse the loaded road.
  if (!Data) {
    Data = TrophyRoadStatics::Load(Configs::I().TrophyRoad);
    // The trophies are the profile's; a road that lost its record must not pay for them again.
    const Item* trophies = Trophies();
    if (Data && Data->bStartedAnew && trophies) Data->PassClaimed(trophies->Amount);
  }
  if (Data && UI) UI->BeginPlay(*Data);
  RefreshRoutine();
}

void TrophyRoadController::EndPlay() {
  if (UI) UI->EndPlay();
}

void TrophyRoadController::RefreshRoutine() {
  // Does nothing before the first load or without a profile.
  if (!Data || !TheGameMode::Profile()) return;
  if (const Item* trophies = Trophies()) Data->SetProgress(trophies->Amount);
  if (UI) UI->Refresh(*Data);
}

const Item* TrophyRoadController::Trophies() {
  const UserController* user = TheGameMode::Profile();
  return user ? user->GetItem(Constants::Inventory::Type_Resource, Constants::Inventory::UID_TROPHY_ROAD) : nullptr;
}
