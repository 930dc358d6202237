/*
 * Turns the time since the profile was last online into coins and offers them in a lobby panel.
 * BeginPlay calculates before it stamps a new time, and EndPlay just stamps, so the next absence
 * counts from there.
 */
#include "shell/lobby/offline_income.h"

#include "shell/config/configs.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"
#include "ui/lobby/ui_lobby.h"
#include "ui/ui_game.h"

namespace Inventory = Constants::Inventory;

namespace {

float CoinsPerMinute(const UserController& InUser) {
  const Item* upgrade = InUser.GetItem(Inventory::Type_Upgrade, Inventory::UID_LOBBY_OFFLINE_INCOME);
  // A player without the upgrade earns 1 coin a minute; testing for null first avoids the error
  // that GetValueCost logs.
  const auto level = upgrade ? Configs::I().LobbyUpgrades->GetValueCost(upgrade) : std::nullopt;
  return level ? level->Value : 1;
}

}  // namespace

void OfflineIncome::Describe(host::Fields& InFields) { InFields("MinMaxOfflineSeconds", MinMaxOfflineSeconds); }

void OfflineIncome::BeginPlay() {
  CalculateOfflineProfit();
  QUAXStatics::UpdateLastOnline();
}

void OfflineIncome::EndPlay() { QUAXStatics::UpdateLastOnline(); }

void OfflineIncome::OnApplicationPause(bool bPaused) {
  // Pausing during combat neither stamps the time nor offers coins.
  if (TheGameMode::InLobby()) bPaused ? EndPlay() : BeginPlay();
}

void OfflineIncome::CalculateOfflineProfit() {
  const UserController* user = TheGameMode::Profile();
  if (!user) return;
  const double away = host::SecondsOf(host::Calendar::Get().UtcNow() - user->LastOnline());
  if (away <= MinMaxOfflineSeconds.x) return;

  // With the default limits, 10800 seconds away are paid as 7200, or 120 minutes; at 1.5 coins a
  // minute that gives 180.
  const int paidSeconds = std::min(host::RoundToInt(away), MinMaxOfflineSeconds.y);
  const int coins = host::RoundToInt(static_cast<float>(paidSeconds) / 60 * CoinsPerMinute(*user));
  const UIGame* screens = TheGameMode::Screens();
  if (coins > 0 && screens && screens->Lobby) {
    // The coins are only handed to the panel; nothing is added to the profile here.
    screens->Lobby->ShowOfflineIncomePanel({Inventory::Type_Resource, Inventory::UID_SOFT, coins}, paidSeconds);
  }
}
