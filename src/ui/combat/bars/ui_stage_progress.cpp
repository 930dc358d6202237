/*
 * Shows the run's elapsed time against the configured stage time, as a slider and a percentage.
 * BeginPlay sets the maximum, paints once and starts a loop that repaints after each delay.
 */
#include "ui/combat/bars/ui_stage_progress.h"

#include <fmt/format.h>

#include "combat/run/combat_game_state_controller.h"
#include "host/core/fields.h"
#include "host/widgets/slider.h"
#include "host/widgets/text.h"
#include "shell/config/combat_config.h"
#include "shell/config/configs.h"
#include "shell/the_game_mode.h"

void UIStageProgress::Describe(host::Fields& InFields) {
  InFields.Required("MySlider", MySlider);
  InFields.Required("Percentage", Percentage);
}

void UIStageProgress::BeginPlay() {
  const Configs* configs = Configs::Find();
  if (!configs) return;
  // The maximum comes before Refresh, which divides by it.
  MySlider->SetMax(configs->Combat->StageTime);
  Refresh();
  TickTask();
}

host::Task UIStageProgress::TickTask() {
  // An inactive bar ends the loop, and nothing but BeginPlay starts it again.
  while (IsActiveAndEnabled()) {
    co_await host::Delay(1, TheGameMode::GetCancellationToken());
    Refresh();
  }
}

void UIStageProgress::Refresh() {
  const CombatGameStateController* run = TheGameMode::Run();
  if (!run) return;
  MySlider->SetValue(run->State->ElapsedTime);
  // With a stage time of 300 and 75 elapsed, this gives "25%".
  Percentage->SetText(fmt::format("{}%", host::RoundToInt(MySlider->GetValue() / MySlider->GetMax() * 100)));
}
