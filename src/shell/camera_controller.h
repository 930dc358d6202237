#pragma once

#include "host/core/math.h"
#include "shell/game_state_controller.h"

namespace host {
class Camera;
class VirtualCamera;
}  // namespace host

/// Gives each state its camera, and steps the combat camera away as the hero grows.
class CameraController : public host::Behaviour {
 public:
  host::Ref<host::Camera> MyCam;
  host::Ref<host::VirtualCamera> CamCombat;
  host::Ref<host::VirtualCamera> CamLobby;
  /// At each level: back (x) and up (y).
  host::Vec2 StepToMoveAway{0};

  void Describe(host::Fields& InFields) override;

  void BeginPlay() { ToggleSubsToStates(true); }
  void EndPlay() { ToggleSubsToStates(false); }
  /// One step away. It never comes closer again while the scene lasts.
  void SetNewFollwOffset();

 private:
  void ToggleSubsToStates(bool bSubs);
  void TheGameModeOnStateActivated(EGameState InActivatedState);
  void TheGameModeOnStateDeactivated(EGameState InDeactivatedState) {}
};
