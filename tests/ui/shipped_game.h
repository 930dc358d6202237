#pragma once

#include <string_view>

#include "support/host_test.h"

namespace host {
class Behaviour;
class SceneObject;
}  // namespace host

class CombatGameStateController;
class UICombat;
class UIGame;
class UILobby;
class Unit;

/// The shipped game from its loading scene on, played by touches on its own screens. A test starts in the first lobby
/// of a new profile.
class ShippedGame : public HostTest {
 protected:
  /// The thumb that taps, and the one that holds the touch overlay.
  static constexpr int TappingFinger = 0;
  static constexpr int SteeringFinger = 1;

  ShippedGame();
  void SetUp() override { Launch(); }

  /// Starts the game anew on the same save, and waits until the lobby takes touches.
  void Launch();

  /// Waits until a press on the widget would reach it, then taps it and lets the tap arrive.
  void Tap(const host::SceneObject& InWidget);
  void Tap(const host::Behaviour& InWidget);
  /// The button that content has bound to that method.
  static host::SceneObject& ButtonThatCalls(std::string_view InMethod);

  /// From the start button to the first offer, with the game paused under it.
  void ReachFirstOffer();
  /// Takes the offer's first card, and waits for the touch overlay.
  void TakeACard();
  /// From the lobby into a run that is under way, with its first card taken.
  void StartRun();
  /// Gives the run up by the pause panel, if it is not over, and goes back by the end panel's button.
  void LeaveRun();
  /// Brings the boss at once, with the game paused.
  void BringBoss();

  static bool IsShown(const host::Behaviour& InWidget);
  static bool IsPaused();
  static UIGame& Screens();
  static UICombat& CombatScreen();
  static UILobby& LobbyScreen();
  static CombatGameStateController& Run();
  static void ChangeHealth(Unit& InUnit, float InChange);
  static void AddTrophies(int InAmount);
};
