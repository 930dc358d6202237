#include "shell/lobby/trophy_road_controller.h"

#include "shell/config/configs.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/the_game_mode.h"
#include "ui/lobby/ui_trophy_road.h"

void TrophyRoadController::Describe(host::Fields& InFields) { InFields("UI", UI); }

void TrophyRoadController::BeginPlay() {
  if (!Data) Data = TrophyRoadStatics::Load(Configs::I().TrophyRoad);
  if (Data && UI) UI->BeginPlay(*Data);
  RefreshRoutine();
}

void TrophyRoadController::EndPlay() {
  if (UI) UI->EndPlay();
}

void TrophyRoadController::RefreshRoutine() {
  const UserController* user = TheGameMode::Profile();
  if (!Data || !user) return;
  if (const Item* trophies =
          user->GetItem(Constants::Inventory::Type_Resource, Constants::Inventory::UID_TROPHY_ROAD)) {
    Data->SetProgress(trophies->Amount);
  }
  if (UI) UI->Refresh(*Data);
}
