/*
 * Drives the experience bar, the level number and the blink on new experience from the events of
 * the run's state. Subscribing also paints the present level, and the strip of owned abilities is
 * shown and hidden together with the bar.
 */
#include "ui/combat/bars/ui_player_level_progress.h"

#include "combat/run/combat_game_state_controller.h"
#include "combat/run/player_experience_progress.h"
#include "host/core/fields.h"
#include "host/widgets/image.h"
#include "host/widgets/slider.h"
#include "host/widgets/text.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_selected_skills.h"

void UIPlayerLevelProgress::Describe(host::Fields& InFields) {
  InFields.Required("LevelLabel", LevelLabel);
  InFields.Required("MySlider", MySlider);
  InFields("bBlinkEnabled", bBlinkEnabled);
  InFields("BlinkImages", BlinkImages);
  InFields("m_selectedSkills", m_selectedSkills);
}

void UIPlayerLevelProgress::BeginPlay() {
  ToggleSubsToXPEvents(true);
  if (m_selectedSkills) m_selectedSkills->Show();
}

void UIPlayerLevelProgress::EndPlay() {
  ToggleSubsToXPEvents(false);
  if (m_selectedSkills) m_selectedSkills->Hide();
}

void UIPlayerLevelProgress::ToggleSubsToXPEvents(bool bSubs) {
  CombatGameStateController* run = TheGameMode::Run();
  if (!run || !run->State) return;
  run->State->EventOnXPChange.Toggle(bSubs, this, &UIPlayerLevelProgress::CPCOnEventOnXPChange);
  run->State->EventOnNewLevel.Toggle(bSubs, this, &UIPlayerLevelProgress::CPCOnEventOnNewLevel);
  const PlayerExperienceProgress& progress = run->State->LevelProgress;
  // The events tell of changes to come, so the present state goes through the new-level handler
  // once to set the range, value and label.
  if (bSubs) CPCOnEventOnNewLevel(progress.CurrentLevel, progress.Min(), progress.Max(), progress.CurrentXP);
}

// The slider works in raw experience with the level's own bounds: with 100 to 250 and 130 gained,
// it stands at 30 / 150, a fifth of the way. The range is set first, so the value lands within the
// new bounds.
void UIPlayerLevelProgress::CPCOnEventOnNewLevel(int InNewLevel, int InMinXP, int InMaxXP, int InCurrentXP) {
  MySlider->SetMin(static_cast<float>(InMinXP));
  MySlider->SetMax(static_cast<float>(InMaxXP));
  MySlider->SetValue(static_cast<float>(InCurrentXP));
  LevelLabel->SetText(std::to_string(InNewLevel));
}

void UIPlayerLevelProgress::CPCOnEventOnXPChange(int InCurrentXP) {
  MySlider->SetValue(static_cast<float>(InCurrentXP));
  // One blink lasts 2 * 0.1 seconds, to white and back. Experience gained meanwhile still moves
  // the bar but does not start another blink on top.
  if (!bBlinkEnabled || Blink.IsActive()) return;
  for (host::Image* image : BlinkImages) {
    if (image) Blink = host::TweenColor(*image, host::Color::White(), 0.1f).Looped(2, host::ELoop::Yoyo).Unscaled();
  }
}
