/*
 * Shows and hides the pause screen together with its list of skills. Continuing does not resume
 * the run here: it hands over to the move hint, and the touch on that unpauses.
 */
#include "ui/combat/ui_combat_pause_panel.h"

#include "combat/run/combat_game_state_controller.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_selected_skills.h"
#include "ui/combat/ui_combat.h"

void UICombatPausePanel::Describe(host::Fields& InFields) {
  UIMusicSoundHapticToggles::Describe(InFields);
  InFields.Required("SelectedSkills", SelectedSkills);
  InFields.Required("ExitButton", ExitButton);
  InFields.Required("ContinueButton", ContinueButton);
}

void UICombatPausePanel::OnCreate() {
  // The base class sets up its own toggles, so its call has to stay in both overrides.
  UIMusicSoundHapticToggles::OnCreate();
  ExitButton->EventOnClick.Add(this, &UICombatPausePanel::OnExitClick);
  ContinueButton->EventOnClick.Add(this, &UICombatPausePanel::OnContinueClick);
}

void UICombatPausePanel::Show() {
  SelectedSkills->Show();
  Object().SetActive(true);
}

void UICombatPausePanel::Hide() {
  SelectedSkills->Hide();
  Object().SetActive(false);
}

void UICombatPausePanel::OnContinueClick() {
  Hide();
  if (UICombat* screen = TheGameMode::CombatScreen()) screen->ShowMoveHint();
}

void UICombatPausePanel::OnExitClick() {
  Hide();
  // No move hint follows on this path, so the pause is lifted here, before the run is told to
  // exit.
  UICombat::TogglePause(false);
  if (CombatGameStateController* run = TheGameMode::Run()) run->CombatExit();
}
