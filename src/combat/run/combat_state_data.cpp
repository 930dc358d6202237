/*
 * Carries a run from its first level announcement, through experience gains, to its result.
 * Whoever shows the level must listen before `BeginPlay`, which raises level 0 at once.
 */
#include "combat/run/combat_state_data.h"

#include "shell/config/combat_config.h"

void CombatStateData::BeginPlay() {
  AnnounceLevel();
  State = EState::TIMER;
}

CombatResultData CombatStateData::EndPlay(CombatResultData::EResult InResult) {
  State = EState::END;
  // `Reward` is left empty here for the caller to fill.
  return {.Result = InResult,
          .ElapsedTime = ElapsedTime,
          .KillsCount = KillsCount,
          .StageProgressPercent = StageProgress()};
}

int CombatStateData::PlayerXPDelta(int InDelta) {
  if (LevelProgress.ReportProgress(InDelta) <= 0) {
    EventOnXPChange.Raise(LevelProgress.CurrentXP);
    return 0;
  }
  AnnounceLevel();
  return 1;
}

// 90 seconds of a 120 second stage give 0.75. A stage without a length counts as complete, which
// also avoids a division by zero.
float CombatStateData::StageProgress() const { return Config.StageTime > 0 ? ElapsedTime / Config.StageTime : 1; }

void CombatStateData::AnnounceLevel() {
  EventOnNewLevel.Raise(LevelProgress.CurrentLevel, LevelProgress.Min(), LevelProgress.Max(), LevelProgress.CurrentXP);
}
