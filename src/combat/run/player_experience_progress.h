#pragma once

#include "host/core/math.h"

class CombatConfig;

/// Turns the experience of one run into levels.
class PlayerExperienceProgress {
 public:
  /// The totals at which this level began (x) and the next one begins (y).
  host::Int2 CurrentLevelMinMaxXP{0};
  /// Since the run began.
  int CurrentXP = 0;
  int CurrentLevel = 0;

  explicit PlayerExperienceProgress(const CombatConfig& InConfig);

  int Min() const { return CurrentLevelMinMaxXP.x; }
  int Max() const { return CurrentLevelMinMaxXP.y; }

  /// Gives the levels gained, 1 at most: a second one comes with the next report.
  int ReportProgress(int InDeltaXP);

 private:
  const CombatConfig& Config;
};
