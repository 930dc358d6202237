/*
 * Registers the shell's component classes with the host in a single call, grouped by the part of
 * the shell they serve: startup, the main game mode with its controllers, the lobby, and testing.
 * `RegisterShellComponents` keeps no state of its own and only fills the registry it is given.
 */
#include "shell/components.h"

#include "host/scene/component_types.h"
#include "shell/camera_controller.h"
#include "shell/config/configs.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "shell/lobby/offline_income.h"
#include "shell/lobby/trophy_road_controller.h"
#include "shell/notifications/game_notifications_manager.h"
#include "shell/profile/user_controller.h"
#include "shell/rate_us_controller_quax.h"
#include "shell/startup/game_instance.h"
#include "shell/startup/inters_counter.h"
#include "shell/startup/loading_game_mode.h"
#include "shell/testing/test_buttons.h"
#include "shell/testing/trophy_road_tester.h"
#include "shell/testing/weight_chance_tester.h"
#include "shell/the_game_mode.h"

void RegisterShellComponents(host::ComponentTypes& InTypes) {
  InTypes.Add<GameInstance, LoadingGameMode, IntersCounter, GameNotificationsManager>();
  InTypes.Add<TheGameMode, UserController, Configs, CameraController, RateUsController_QUAX>();
  InTypes.Add<LobbyGameStateController, TrophyRoadController, OfflineIncome>();
  // No condition surrounds the testing components, so templates may name them wherever they may
  // name the others.
  InTypes.Add<TEMP_ADD_Item, TEMP_SHOW_BONUS_ABILITIES, TEMP_TEST_BUTTON, TEMP_TrophyRoadTester,
              TEMP_WeightChanceTester>();
}
