/*
 * Writes the run's kill total to a label, at the start and after each kill event. The number is
 * read from the run's state every time, not counted here, so a counter that was hidden for a while
 * catches up when it is shown.
 */
#include "ui/combat/bars/ui_kills_counter.h"

#include "combat/enemies/combat_enemies_controller.h"
#include "combat/run/combat_game_state_controller.h"
#include "host/core/fields.h"
#include "host/widgets/text.h"
#include "shell/the_game_mode.h"

void UIKillsCounter::Describe(host::Fields& InFields) { InFields.Required("KillsLabel", KillsLabel); }

void UIKillsCounter::BeginPlay() {
  ToggleSubsToKills(true);
  Refresh();
}

void UIKillsCounter::ToggleSubsToKills(bool bSubs) {
  const CombatGameStateController* run = TheGameMode::Run();
  if (!run || !run->EnemiesController) return;
  run->EnemiesController->EventOnEnemyKill.Toggle(bSubs, this, &UIKillsCounter::EnemyControllerOnEventOnEnemyKill);
}

void UIKillsCounter::Refresh() {
  const CombatGameStateController* run = TheGameMode::Run();
  if (run && run->State) KillsLabel->SetText(std::to_string(run->State->KillsCount));
}
