#pragma once

#include <optional>
#include <string>

#include "framework/inventory/item.h"

/// One daily task, or the prototype that tasks are made from.
struct FTask {
  /// A prototype that is never drawn is DISABLED. Nothing here sets IDLE, but it counts as NEW wherever NEW does.
  enum class EState { DISABLED = 0, NEW = 1, IDLE = 2, COMPLETE = 3, REWARD_CLAIMED = 4 };
  enum class EDifficulty { EASY = 0, MEDIUM = 1, HARD = 2, VERY_HARD = 3 };

  /// Its place in the day's set, by which every operation finds it.
  int Index = 0;
  /// The prototype's id.
  std::string UID;
  /// Which implementation the game's factory makes for it.
  std::string ImplUID;
  EState State = EState::DISABLED;
  EDifficulty Difficulty = EDifficulty::EASY;
  /// The progress so far and the target. In a prototype, the bounds of the target drawn: the lower one included.
  std::optional<Item> Progress;
  /// In a task, `Amount` and `MaxAmount` both hold the reward. In a prototype, the bounds of the reward drawn.
  std::optional<Item> Reward;

  /// The states and difficulties are saved as numbers; content may name them.
  void Describe(host::Fields& InFields);
  bool Valid() const { return !UID.empty() && Progress; }
  bool IsInProgress() const { return State == EState::NEW || State == EState::IDLE; }
  std::string ToString() const;
};
