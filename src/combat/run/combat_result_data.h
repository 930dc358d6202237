#pragma once

#include <cstdint>
#include <vector>

#include "framework/inventory/item.h"

/// How a run came out.
struct CombatResultData {
  enum class EResult { EXIT, WIN, LOSE };

  EResult Result = EResult::EXIT;
  float ElapsedTime = 0;
  std::uint32_t KillsCount = 0;
  /// Paid already.
  std::vector<Item> Reward;
  /// The share of the stage time that was played; 1 or more for a win.
  float StageProgressPercent = 0;
};
