/*
 * Polls the current run from an endless task and copies the spawner's three levels and its row
 * into four texts. The task ends when a pass finds the panel inactive.
 */
#include "ui/debug/ui_debug_difficulty_panel.h"

#include "combat/enemies/combat_enemies_controller.h"
#include "combat/run/combat_game_state_controller.h"
#include "host/core/fields.h"
#include "host/widgets/text.h"
#include "shell/the_game_mode.h"

void UIDebugDifficultyPanel::Describe(host::Fields& InFields) {
  InFields.Required("m_playerLevel", m_playerLevel);
  InFields.Required("m_abilitiesLevel", m_abilitiesLevel);
  InFields.Required("m_stageLevel", m_stageLevel);
  InFields.Required("m_enemyIndex", m_enemyIndex);
}

host::Task UIDebugDifficultyPanel::TickTask() {
  while (IsActiveAndEnabled()) {
    // The wait comes first, so that the continue below cannot spin without a pause when there is
    // no run; the texts then keep their last numbers.
    co_await host::Delay(1);
    const CombatGameStateController* run = TheGameMode::Run();
    if (!run) continue;
    const CombatEnemiesController::EnemiesIndex index = run->EnemiesController->GetEnemiesIndex();
    m_playerLevel->SetText(std::to_string(index.PlayerLvl));
    m_abilitiesLevel->SetText(std::to_string(index.AbilitiesLvl));
    m_stageLevel->SetText(std::to_string(index.StageLvl));
    m_enemyIndex->SetText(std::to_string(index.Row));
  }
}
