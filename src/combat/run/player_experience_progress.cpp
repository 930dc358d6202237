/*
 * Adds up a run's experience and moves on to the next level's bounds once the upper one is
 * reached.
 */
#include "combat/run/player_experience_progress.h"

#include "shell/config/combat_config.h"

PlayerExperienceProgress::PlayerExperienceProgress(const CombatConfig& InConfig)
    : CurrentLevelMinMaxXP(InConfig.CurrentLevelProgressRequirements(0)), Config(InConfig) {}

int PlayerExperienceProgress::ReportProgress(int InDeltaXP) {
  CurrentXP += InDeltaXP;
  // The total is never reset: with a bound of 10, a report of 5 on top of 8 brings the level and
  // leaves 13.
  if (CurrentXP < Max()) return 0;
  CurrentLevelMinMaxXP = Config.CurrentLevelProgressRequirements(++CurrentLevel);
  return 1;
}
