#include "playtest/commands/check/screens.h"

#include "abilities/abilities_config.h"
#include "abilities/ability_data.h"
#include "framework/inventory/trophy_road_config.h"
#include "host/scene/scene_object.h"
#include "playtest/commands/tour/legs.h"
#include "playtest/commands/tour/tour.h"
#include "playtest/commands/tour/widget_rules.h"
#include "shell/config/configs.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_ability_selection_entry.h"
#include "ui/combat/abilities/ui_ability_selection_panel.h"
#include "ui/combat/ui_combat.h"
#include "ui/lobby/ui_lobby.h"
#include "ui/lobby/ui_trophy_road_entry.h"
#include "ui/shared/ui_item_counter.h"
#include "ui/shared/ui_reward_panel.h"
#include "ui/ui_game.h"

namespace {

/// Puts every row of the tables on the widgets that show it.
void ShowEveryRow(Tour& InTour) {
  InTour.Arrive();
  InTour.Game.ReachRun();
  UIGame& screens = *TheGameMode::Screens();

  for (const AbilityData& row : Configs::I().Abilities->AllAbilities) {
    const AbilityUIDLevelpair offer{row.UID, row.Level};
    screens.Combat->ToggleAbilitySelectionPopup(true, {offer});
    WidgetRules::InspectTexts(screens.Combat->AbilitySelect->Entries.front()->Object(), offer.ToString());
  }
  screens.Combat->ToggleAbilitySelectionPopup(false);

  TheGameMode::I().Lobby();
  UIItemCounter& onRoad = *screens.Lobby->Object().GetComponentInChildren<UITrophyRoadEntry>()->RewardCounter;
  for (const Item& reward : Configs::I().TrophyRoad->Rewards) {
    onRoad.Refresh(reward);
    screens.ShowRewardPanel(reward, {});
    WidgetRules::InspectTexts(onRoad.Object(), reward.UID);
    WidgetRules::InspectTexts(screens.RewardPanel->ItemCounter->Object(), reward.UID);
  }
}

}  // namespace

int CheckScreens(const SessionSettings& InSettings) {
  int errors = 0;
  for (const Constants::Lang language : {Constants::Lang::en, Constants::Lang::ru}) {
    for (const auto walk : {TourLobby, TourRunPanels, TourDebugPanels, ShowEveryRow}) {
      SessionSettings settings = InSettings;
      settings.DataFolder.clear();
      settings.bDebug = walk == TourDebugPanels;
      Tour tour(settings, language, std::nullopt);
      walk(tour);
      errors += tour.Game.ErrorCount;
    }
  }
  return errors;
}
