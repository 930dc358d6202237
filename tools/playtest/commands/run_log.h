#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/run/combat_result_data.h"
#include "host/core/ref.h"
#include "playtest/commands/stopwatch.h"

class CombatGameStateController;
class Unit;

/// Watches one run, frame by frame, for the figures that the pace is judged by.
class RunLog : public host::Tracked {
 public:
  Stopwatch Frames;

  explicit RunLog(CombatGameStateController& InRun);

  void NoteFrame();
  /// As one line of JSON. What the profile owns is read now.
  std::string Report(std::uint64_t InSeed, int InErrors);

 private:
  void Mix(const Unit& InUnit);
  void Meet(const Unit& InEnemy);
  void OnCombatOver(const CombatResultData& InResult);

  CombatGameStateController& Run;
  std::string Hero;
  CombatResultData Result;
  int Level = 0;
  std::optional<float> FirstLevelAt;
  std::optional<float> BossCameAt;
  int PeakEnemies = 0;
  std::vector<std::string> Abilities;
  /// The ids of the enemy kinds that came, the boss among them, in the order in which each first came.
  std::vector<std::string> EnemiesMet;
  /// FNV-1a, of every unit's position and health in every frame.
  std::uint64_t Hash = 0xCBF29CE484222325;
};
