#pragma once

#include <vector>

#include "framework/inventory/trophy_road.h"
#include "host/core/ref.h"
#include "host/tween/tween.h"
#include "ui/lobby/ui_disable_if_first_session.h"

namespace host {
class SceneObject;
}

class UITrophyRoadEntry;

/// The lobby's strip of trophy levels. Each visit starts it before the first unclaimed reward, and it then plays its
/// way up to the live road, paying one reward at a time.
class UITrophyRoad : public UIDisableIfFirstSession {
 public:
  /// The strip, which scrolls along x.
  host::Ref<host::SceneObject> EntriesParent;
  float XOffsetPerEntry = 128;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(const TrophyRoad& InData);
  /// The road must outlive the visit.
  void Refresh(TrophyRoad& InData);
  /// A claim under way stops, and its reward waits for the next visit.
  void EndPlay();

  UITrophyRoadEntry* GetEntryByLevel(int InLevelIndex) const;
  int GetFirstEntryLevel() const;
  void MoveTrophyRoadToTheLeft(float InNewXPos);

 private:
  static TrophyRoad GetLastUnclaimedRewardState(const TrophyRoad& InData);
  void SetTrophyRoadState(const TrophyRoad& InState);
  void StopTweens();
  host::Tween SetProgressForEntry(int InLevel, float InPercent);
  void ClaimRewardRoutine(int InCurrentLevel, int InAimLevel);
  void OnRewardClaimed(int InRewardIndex);
  void OnRewardPanelClose();

  std::vector<host::Ref<UITrophyRoadEntry>> Entries;
  /// The road as it is shown, and the live one.
  TrophyRoad CurrentState;
  TrophyRoad* DynamicState = nullptr;
};
