#pragma once

#include <cstdint>

#include "combat/run/combat_result_data.h"
#include "combat/run/player_experience_progress.h"
#include "host/core/event.h"

/// The record of one run.
class CombatStateData {
 public:
  enum class EState { NONE, TIMER, BOSS, END };

  /// The run's experience. Not raised for the point that brings a level.
  host::Event<int> EventOnXPChange;
  /// The level, the experience at which it began and at which it ends, and the run's experience.
  host::Event<int, int, int, int> EventOnNewLevel;

  EState State = EState::NONE;
  PlayerExperienceProgress LevelProgress;
  /// Without the boss.
  std::uint32_t KillsCount = 0;
  /// Scaled seconds.
  float ElapsedTime = 0;

  explicit CombatStateData(const CombatConfig& InConfig) : LevelProgress(InConfig), Config(InConfig) {}

  /// Announces level 0 and starts the stage.
  void BeginPlay();
  CombatResultData EndPlay(CombatResultData::EResult InResult);

  /// 1 when it brought a level, else 0.
  int PlayerXPDelta(int InDelta);
  /// The share of the stage time that has gone by; not clamped.
  float StageProgress() const;

 private:
  void AnnounceLevel();

  const CombatConfig& Config;
};
