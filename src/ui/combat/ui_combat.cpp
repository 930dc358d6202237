/*
 * Runs the screen of a run: starts and ends its bars, and opens the panels that interrupt play.
 * BeginPlay subscribes to the run's events, which later bring up the boss bar and the result
 * panel. The ability and pause panels stop the clock through TogglePause before they show. Closing
 * an ability panel leaves the clock alone and brings up the move hint instead.
 */
#include "ui/combat/ui_combat.h"

#include "combat/run/combat_game_state_controller.h"
#include "combat/run/combat_result_data.h"
#include "combat/units/unit.h"
#include "framework/ui/ui_show_hide_element.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_ability_bonus_panel.h"
#include "ui/combat/abilities/ui_ability_selection_panel.h"
#include "ui/combat/bars/ui_boss_health_percent.h"
#include "ui/combat/bars/ui_kills_counter.h"
#include "ui/combat/bars/ui_player_level_progress.h"
#include "ui/combat/bars/ui_stage_progress.h"
#include "ui/combat/ui_combat_end_panel.h"
#include "ui/combat/ui_combat_pause_panel.h"
#include "ui/combat/ui_move_hint_panel.h"
#include "ui/combat/ui_revive_panel.h"
#include "ui/shared/toggle_elements.h"

void UICombat::Describe(host::Fields& InFields) {
  InFields("CombatDefaultElements", CombatDefaultElements);
  InFields.Required("StageProgress", StageProgress);
  InFields.Required("BossHealth", BossHealth);
  InFields.Required("PlayerProgress", PlayerProgress);
  InFields.Required("AbilitySelect", AbilitySelect);
  InFields.Required("AbilityBonus", AbilityBonus);
  InFields.Required("CombatPause", CombatPause);
  InFields.Required("CombatEnd", CombatEnd);
  InFields.Required("RevivePanel", RevivePanel);
  InFields.Required("MoveHintOverlay", MoveHintOverlay);
  // Exposes the opening of the pause panel under a name, as a call without arguments.
  InFields.Method("OpenPausePanel", [this] { ToggleCombatPausePanel(true); });
}

void UICombat::BeginPlay() {
  ToggleSubsToCombatGameStateControllerEvents(true);
  // The default elements are shown before the bars start, because the stage bar's loop checks at
  // once whether it is active and would end straight away if it were not.
  ToggleDefaultUI(true);
  PlayerProgress->BeginPlay();
  StageProgress->BeginPlay();
  for (UIKillsCounter* counter : Object().GetComponentsInChildren<UIKillsCounter>()) counter->BeginPlay();
}

void UICombat::EndPlay() {
  // Unsubscribing needs the run that was subscribed to, so EndPlay has to be called while that run
  // is still the current one.
  ToggleSubsToCombatGameStateControllerEvents(false);
  PlayerProgress->EndPlay();
  BossHealth->EndPlay();
  ToggleDefaultUI(false);
}

void UICombat::ToggleDefaultUI(bool bShow) { ToggleElements(CombatDefaultElements, bShow); }

void UICombat::TogglePause(bool bPause) {
  if (CombatGameStateController* run = TheGameMode::Run()) run->TogglePause(bPause);
}

void UICombat::ToggleAbilitySelectionPopup(bool bShow, const std::vector<AbilityUIDLevelpair>& InSelectFrom) {
  if (bShow) {
    // The pause must come before Show: for an empty offer Show hides the panel and resumes the
    // run, and pausing afterwards would leave the game stopped with nothing to tap.
    TogglePause(true);
    AbilitySelect->Show(InSelectFrom);
  } else {
    AbilitySelect->Hide();
    ShowMoveHint();
  }
}

// A refused opening returns before the pause, so it leaves the clock as it was. The optional list
// is passed on untouched, and leaving it out is distinct from passing an empty one.
void UICombat::ToggleAbilityBonusPanel(bool bShow,
                                       const std::optional<std::vector<AbilityUIDLevelpair>>& InBonusAbilities) {
  if (bShow) {
    // Under the run's result it would stop the clock, and the result's close would carry that into the lobby.
    if (CombatEnd->Object().IsActiveSelf()) return;
    TogglePause(true);
    AbilityBonus->Show(InBonusAbilities);
  } else {
    AbilityBonus->Hide();
    ShowMoveHint();
  }
}

void UICombat::ToggleCombatPausePanel(bool bOn) {
  // Hides the panel and leaves the clock alone, so resuming is up to the caller.
  if (!bOn) return CombatPause->Hide();
  // Over an ended run it would lead nowhere, and could follow the player into the lobby with the clock stopped.
  if (!TheGameMode::Run() || TheGameMode::Run()->IsOver()) return;
  TogglePause(true);
  CombatPause->Show();
}

// The screen keeps no part of the answer: the handler goes straight to the panel.
void UICombat::ShowRevivePanel(host::Handler<bool> InOnReviveResultCallback) {
  RevivePanel->Show(InOnReviveResultCallback);
}

void UICombat::ShowCombatEnd(const CombatResultData& InData) { CombatEnd->Show(InData); }

void UICombat::ShowMoveHint() { MoveHintOverlay->Show(); }

void UICombat::ToggleSubsToCombatGameStateControllerEvents(bool bSubs) {
  CombatGameStateController* run = TheGameMode::Run();
  if (!run) return;
  run->EventOnCombatOver.Toggle(bSubs, this, &UICombat::CCtrOnEventOnCombatOver);
  run->EventOnBossActivation.Toggle(bSubs, this, &UICombat::CCtrOnEventOnBossActivation);
}

void UICombat::CCtrOnEventOnBossActivation(Unit& InBossUnit) {
  // The stage bar makes room before the boss bar starts. If it has no show-and-hide element, it
  // stays and the boss bar starts all the same.
  if (auto* stageBar = StageProgress->Object().GetComponent<UIShowHideElement>()) stageBar->Hide(false);
  BossHealth->BeginPlay(InBossUnit);
}
