/*
 * Switches between the combat and lobby cameras by priority as game states are activated, and
 * moves the combat camera's offset in steps. The subscription made in `BeginPlay` is undone in
 * `EndPlay` with the same pair of handlers.
 */
#include "shell/camera_controller.h"

#include <algorithm>

#include "combat/player/player_unit.h"
#include "host/core/fields.h"
#include "host/render/camera.h"
#include "host/render/virtual_camera.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"

void CameraController::Describe(host::Fields& InFields) {
  InFields.Required("MyCam", MyCam);
  InFields.Required("CamCombat", CamCombat);
  InFields.Required("CamLobby", CamLobby);
  InFields("StepToMoveAway", StepToMoveAway);
}

void CameraController::SetNewFollwOffset() {
  constexpr float FarthestY = -15;
  constexpr float FarthestZ = -26;
  host::Vec3& offset = CamCombat->FollowOffset;
  // The offsets grow more negative, so `max` is what stops them at the farthest values. With a
  // step of 2, a y of -12 goes to -14 and then stays at -15.
  offset = {0, std::max(offset.y - StepToMoveAway.x, FarthestY), std::max(offset.z - StepToMoveAway.y, FarthestZ)};
}

void CameraController::ToggleSubsToStates(bool bSubs) {
  QUAXStatics::ToggleSubsToTheGameStateSwitchEvents(bSubs, {this, &CameraController::TheGameModeOnStateActivated},
                                                    {this, &CameraController::TheGameModeOnStateDeactivated});
}

void CameraController::TheGameModeOnStateActivated(EGameState InActivatedState) {
  constexpr int Shown = 100;
  const bool bCombat = InActivatedState == EGameState::COMBAT;
  CamCombat->Priority = bCombat ? Shown : 0;
  CamLobby->Priority = bCombat ? 0 : Shown;
  // Renewed at every activation, in whichever state, since the player may be a different one by
  // then. Without a player the earlier target is kept.
  if (const PlayerUnit* player = TheGameMode::Player()) CamCombat->Follow = CamCombat->LookAt = &player->Object();
}
