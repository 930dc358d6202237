/*
 * Walks one game through its loading scene, the lobby and the lobby's panels, stopping under a
 * name at each view. Views are reached by tapping real buttons or by changing the profile and
 * controllers directly, then giving the screen time to settle. The same profile serves throughout,
 * so trophies, upgrades and currency carry over from step to step, and the order of the steps
 * decides which figures each view shows.
 */
#include "combat/run/combat_game_state_controller.h"
#include "framework/inventory/item.h"
#include "framework/inventory/trophy_road_config.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "playtest/commands/tour/legs.h"
#include "playtest/commands/tour/tour.h"
#include "shell/config/configs.h"
#include "shell/constants.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "shell/lobby/offline_income.h"
#include "shell/lobby/trophy_road_controller.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/rate_us_controller_quax.h"
#include "shell/the_game_mode.h"
#include "ui/combat/ui_combat.h"
#include "ui/combat/ui_combat_end_panel.h"
#include "ui/lobby/ui_lobby.h"
#include "ui/lobby/ui_offline_income.h"
#include "ui/lobby/ui_user_units.h"
#include "ui/settings/ui_lobby_settings_panel.h"
#include "ui/shared/soft_currency.h"
#include "ui/shared/ui_reward_panel.h"
#include "ui/ui_game.h"

namespace {

/// Long enough for a panel to slide in.
constexpr float Settle = 0.8f;

UILobby& Lobby() { return *TheGameMode::Screens()->Lobby; }

/// Comes back from a run with enough trophies for the first three rewards, and claims them.
void ClaimRewards(Tour& InTour) {
  InTour.Game.ReachRun();
  const host::Int2 thirdLevel = Configs::I().TrophyRoad->GetLevelBounds(3);
  // Halfway between the bounds of level 3, so bounds of 200 and 300 would give 250. The trophies
  // are added while the run still lasts, so the profile holds them before the lobby returns.
  TheGameMode::Profile()->AddItem(
      {Constants::Inventory::Type_Resource, Constants::Inventory::UID_TROPHY_ROAD, (thirdLevel.x + thirdLevel.y) / 2});
  TheGameMode::Run()->CombatExit();
  InTour.Game.Tap(*TheGameMode::CombatScreen()->CombatEnd->ContinueButton);
  InTour.Film(1.2f, "lobby_return");
  InTour.Stop("road_claiming");

  const UIRewardPanel& panel = *TheGameMode::Screens()->RewardPanel;
  for (const char* name : {"reward_1", "reward_2", "reward_3"}) {
    // One panel serves all three rewards, so each round waits for it to be active before its
    // picture and its tap.
    InTour.Game.StepUntil("a reward", [&] { return panel.Object().IsActiveSelf(); });
    InTour.StopAfter(Settle, name);
    InTour.Game.Tap(*panel.OkButton);
  }
}

void ComeBackLater(Tour& InTour) {
  // The clock goes forward two and a quarter hours before the profit is calculated, so that the
  // absence already lies behind it.
  InTour.Game.Now += std::chrono::minutes(135);
  TheGameMode::InLobby()->OffIncome->CalculateOfflineProfit();
  InTour.StopAfter(Settle, "offline_income");
  InTour.Game.Tap(*Lobby().OfflineIncome->ADButton);
  InTour.StopAfter(1, "advertisement");
  // The income panel's closing is what marks the end of the video.
  InTour.Game.StepUntil("the video's end", [] { return !Lobby().OfflineIncome->Object().IsActiveSelf(); });
}

}  // namespace

void TourLobby(Tour& InTour) {
  Session& game = InTour.Game;
  game.Step();
  InTour.Stop("loading");
  InTour.Arrive();
  InTour.StopAfter(Settle, "lobby_first");

  game.Tap(*Lobby().Object().GetComponentInChildren<UISettingsButton>());
  InTour.StopAfter(Settle, "settings");
  game.Tap(*Lobby().Settings->CloseButton);

  ClaimRewards(InTour);
  TheGameMode::InLobby()->BuyLobbyUpgrade("LOBBY_DAMAGE", /*bFree=*/false);
  InTour.StopAfter(3, "lobby");

  game.Tap(*Lobby().Object().GetComponentInChildren<UIUserUnitsButton>());
  InTour.StopAfter(Settle, "roster");
  game.Tap(*Lobby().UserUnits->CloseButton);

  ComeBackLater(InTour);

  // The longest figures that a devoted player will see.
  for (const char* upgrade : {"LOBBY_DAMAGE", "LOBBY_HEALTH", "LOBBY_OFFLINE_INCOME"}) {
    // These large grants come after the other lobby views, which therefore keep the modest figures
    // of an early profile.
    TheGameMode::Profile()->AddItem({Constants::Inventory::Type_Upgrade, upgrade, 40});
  }
  SoftCurrency::Grant(120000);
  QUAXStatics::PopUpMessage(Constants::SIDS::NO_ADS);
  InTour.StopAfter(Settle, "popup");
  game.Advance(1);

  TheGameMode::I().Object().GetComponent<RateUsController_QUAX>()->ShowRateUs();
  InTour.StopAfter(Settle, "rate_us");
}
