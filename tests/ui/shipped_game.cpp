/*
 * Drives the shipped game as a player does, by taps on widgets that can be reached, and gives the
 * tests short ways to its screens and its run. Launch loads the real start scene and waits for the
 * lobby. StartRun and LeaveRun lead from there into a fight and back, each built from smaller
 * steps. A step that gets stuck throws, so that a test stops where the way was lost.
 */
#include "ui/shipped_game.h"

#include <algorithm>
#include <stdexcept>

#include "abilities/attributes/attribute_modifier.h"
#include "abilities/attributes/attribute_set.h"
#include "app/component_list.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/units/unit.h"
#include "framework/ui/ui_loader_between.h"
#include "host/core/clock.h"
#include "host/scene/behaviour.h"
#include "host/scene/method_call.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "host/widgets/input/pointer_input.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_ability_selection_entry.h"
#include "ui/combat/abilities/ui_ability_selection_panel.h"
#include "ui/combat/ui_combat.h"
#include "ui/combat/ui_combat_end_panel.h"
#include "ui/combat/ui_combat_pause_panel.h"
#include "ui/combat/ui_move_hint_panel.h"
#include "ui/lobby/ui_lobby.h"
#include "ui/ui_game.h"

ShippedGame::ShippedGame() {
  UseShippedContent();
  Settings.Components = AllComponents();
}

void ShippedGame::Launch() {
  Restart();
  host::Scene::Get().Load("Loading");
  const bool bInLobby =
      StepUntil([] { return TheGameMode::InLobby() && !host::Scene::Get().FindComponent<UILoaderBetween>(); });
  if (!bInLobby) throw std::runtime_error(fmt::format("No lobby: {}", fmt::join(TakeErrors(), "\n")));
}

void ShippedGame::Tap(const host::SceneObject& InWidget) {
  std::optional<host::Vec2> point;
  // Waits up to ten seconds for a point where the widget can be pressed, so callers need not wait
  // for animations or delays themselves.
  if (!StepUntil([&] { return (point = host::PointerInput::PointToPress(InWidget)).has_value(); }))
    throw std::runtime_error("Out of reach: " + InWidget.Path());
  host::PointerInput::Get().Press(TappingFinger, *point);
  // Press and release fall in the same frame, and the step after them lets the game react before
  // the caller goes on.
  host::PointerInput::Get().Release(TappingFinger, *point);
  Step();
}

void ShippedGame::Tap(const host::Behaviour& InWidget) { Tap(InWidget.Object()); }

host::SceneObject& ShippedGame::ButtonThatCalls(std::string_view InMethod) {
  for (host::Button* button :
       Screens().Object().GetComponentsInChildren<host::Button>(host::ESearch::IncludeInactive)) {
    if (std::ranges::count(button->OnClick, InMethod, &host::MethodCall::Method) > 0) return button->Object();
  }
  throw std::runtime_error(fmt::format("No button calls {}", InMethod));
}

void ShippedGame::ReachFirstOffer() {
  Tap(ButtonThatCalls("Combat"));
  if (!StepUntil([] { return IsShown(*CombatScreen().AbilitySelect); }, 3)) throw std::runtime_error("No first offer");
}

void ShippedGame::TakeACard() {
  const UIAbilitySelectionPanel& panel = *CombatScreen().AbilitySelect;
  // Face up, it takes taps.
  StepUntil([&] { return !panel.Entries.front()->BackOrFront->IsActiveInHierarchy(); }, 3);
  Tap(*panel.Entries.front()->MyButton);
  if (!StepUntil([] { return CombatScreen().MoveHintOverlay->MoveHint->IsActiveInHierarchy(); }, 3))
    throw std::runtime_error("The offer did not close");
}

void ShippedGame::StartRun() {
  ReachFirstOffer();
  TakeACard();
  // The offer leaves the game paused under the move hint, and this touch starts the clock.
  Tap(*CombatScreen().MoveHintOverlay);
}

void ShippedGame::LeaveRun() {
  // A run that is already over has no pause menu to leave by, only its result to close.
  if (!Run().IsOver()) {
    // The overlay is dismissed first, since it would take the touch meant for the pause button.
    if (IsShown(*CombatScreen().MoveHintOverlay)) Tap(*CombatScreen().MoveHintOverlay);
    Tap(ButtonThatCalls("OpenPausePanel"));
    Tap(*CombatScreen().CombatPause->ExitButton);
  }
  // The result may come up with a delay, which Tap's own wait covers.
  Tap(*CombatScreen().CombatEnd->ContinueButton);
  if (!StepUntil([] { return TheGameMode::InLobby() != nullptr; }, 1)) throw std::runtime_error("No way back");
}

void ShippedGame::BringBoss() {
  // Pausing first keeps the fight still while the boss arrives. The game is left paused.
  UICombat::TogglePause(true);
  // Far beyond the length of any stage, so the next frame finds the boss due.
  Run().State->ElapsedTime = 1e6f;
  Step();
}

bool ShippedGame::IsShown(const host::Behaviour& InWidget) { return InWidget.Object().IsActiveInHierarchy(); }

bool ShippedGame::IsPaused() { return host::Clock::Get().TimeScale == 0; }

UIGame& ShippedGame::Screens() { return *TheGameMode::Screens(); }

UICombat& ShippedGame::CombatScreen() { return *Screens().Combat; }

UILobby& ShippedGame::LobbyScreen() { return *Screens().Lobby; }

CombatGameStateController& ShippedGame::Run() { return *TheGameMode::Run(); }

void ShippedGame::ChangeHealth(Unit& InUnit, float InChange) {
  InUnit.Attributes->ApplyAttributeModifier(AttributeModifier::AddHealth(InChange));
}

void ShippedGame::AddTrophies(int InAmount) {
  // Adds to the present amount and does not set it, so a negative number takes trophies away.
  TheGameMode::Profile()->AddItem(
      {Constants::Inventory::Type_Resource, Constants::Inventory::UID_TROPHY_ROAD, InAmount});
}
