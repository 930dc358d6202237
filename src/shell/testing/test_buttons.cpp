/*
 * Handles clicks on debug buttons by reaching the running game through TheGameMode or the open
 * scene, and does nothing when the target is not there.
 */
#include "shell/testing/test_buttons.h"

#include "host/core/fields.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "shell/lobby/trophy_road_controller.h"
#include "shell/profile/user_controller.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_ability_bonus_panel.h"
#include "ui/ui_game.h"

void TEMP_ADD_Item::Describe(host::Fields& InFields) { InFields.Required("AddMe", AddMe); }

void TEMP_ADD_Item::OnButtonClick() {
  const LobbyGameStateController* lobby = TheGameMode::InLobby();
  if (!lobby) return;
  TheGameMode::Profile()->AddItem(AddMe);
  // Comes after the grant, so that the refresh works from the new inventory.
  if (lobby->TrophyRoad) lobby->TrophyRoad->RefreshRoutine();
}

void TEMP_SHOW_BONUS_ABILITIES::OnButtonClick() {
  if (auto* chest = host::Scene::Get().FindComponent<UIAbilityBonusPanel>(host::ESearch::IncludeInactive)) {
    // Levels count from 0, so the last entry carries level 2 and its tile shows 3.
    chest->Show({{{"AB_GUN", 0}, {"AB_MELEE", 1}, {"AB_DAMAGE_AURA", 2}}});
  }
}

void TEMP_TEST_BUTTON::Describe(host::Fields& InFields) { InFields.Required("ForItem", ForItem); }

void TEMP_TEST_BUTTON::OnButtonClick() {
  if (UIGame* screens = TheGameMode::Screens()) screens->ShowRewardPanel(ForItem, {});
}
