/*
 * Wires three debug buttons to shortcuts. Two act on the current run and do nothing without one;
 * the third looks for its target in the scene and needs no run.
 */
#include "ui/debug/ui_debug_panel.h"

#include "combat/ground/infinite_environment_builder.h"
#include "combat/player/combat_player_controller.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/run/combat_state_data.h"
#include "combat/run/player_experience_progress.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "shell/the_game_mode.h"

void UIDebugPanel::Describe(host::Fields& InFields) {
  InFields.Required("LevelUpPlease", LevelUpPlease);
  InFields.Required("BossPlease", BossPlease);
  InFields.Required("EnvPlease", EnvPlease);
}

void UIDebugPanel::OnCreate() {
  LevelUpPlease->EventOnClick.Add(this, &UIDebugPanel::OnLevelUpClick);
  BossPlease->EventOnClick.Add(this, &UIDebugPanel::OnBossClick);
  EnvPlease->EventOnClick.Add(this, &UIDebugPanel::OnEnvClick);
}

void UIDebugPanel::OnLevelUpClick() {
  const CombatGameStateController* run = TheGameMode::Run();
  if (!run) return;
  const PlayerExperienceProgress& progress = run->State->LevelProgress;
  // Adds just what is missing to the level's maximum: with 30 of 100 XP it gives 70.
  run->PlayerCtr->AddXP(progress.Max() - progress.CurrentXP);
}

void UIDebugPanel::OnBossClick() {
  CombatGameStateController* run = TheGameMode::Run();
  if (!run) return;
  if (run->State->State == CombatStateData::EState::BOSS) return host::LogWarning("ALREADY BOSS ON THE FIELD!");
  // Spawns nothing itself; it only pushes the run's clock far ahead. With a boss already out, the
  // check above leaves the clock alone.
  run->State->ElapsedTime += 999999;
}

void UIDebugPanel::OnEnvClick() {
  // The search includes inactive objects, so a builder that is switched off is found too.
  auto* builder = host::Scene::Get().FindComponent<InfiniteEnvironmentBuilder>(host::ESearch::IncludeInactive);
  if (builder) builder->TEMP_TestMeshEnvRoutine();
}
