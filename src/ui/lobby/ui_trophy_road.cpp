/*
 * Plays a strip of level entries from a shown copy of the road (CurrentState) towards the live one
 * (DynamicState). BeginPlay must come first, as it collects the entries and sets the starting
 * state; Refresh then either fills the current bar or claims the first waiting reward. A claim
 * runs through tween callbacks to OnRewardClaimed, and closing the reward panel calls Refresh
 * again for the next one.
 */
#include "ui/lobby/ui_trophy_road.h"

#include <algorithm>
#include <optional>

#include "framework/core/extension_methods.h"
#include "framework/inventory/item.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"
#include "ui/lobby/ui_trophy_road_entry.h"
#include "ui/ui_game.h"

void UITrophyRoad::Describe(host::Fields& InFields) {
  InFields.Required("EntriesParent", EntriesParent);
  InFields("XOffsetPerEntry", XOffsetPerEntry);
}

void UITrophyRoad::BeginPlay(const TrophyRoad& InData) {
  QUAXStatics::DisableIfFirstSession(&Object());
  // Filled anew at each visit, or entries would be listed twice. Child order counts, since levels
  // are handed out in that order.
  Entries.clear();
  for (const host::SceneObject* child : EntriesParent->Children()) {
    if (auto* entry = child->GetComponent<UITrophyRoadEntry>()) Entries.emplace_back(entry);
  }
  SetTrophyRoadState(GetLastUnclaimedRewardState(InData));
}

void UITrophyRoad::EndPlay() {
  // Tweens go first: their callbacks lead to OnRewardClaimed, which uses DynamicState without a
  // check.
  StopTweens();
  DynamicState = nullptr;
}

void UITrophyRoad::StopTweens() {
  host::KillTweens(*EntriesParent);
  for (UITrophyRoadEntry* entry : Entries) entry->StopSequences();
}

TrophyRoad UITrophyRoad::GetLastUnclaimedRewardState(const TrophyRoad& InData) {
  TrophyRoad state = InData;
  // With rewards 3 and 4 waiting, the shown road starts at level 2, so that the step up to 3 can
  // still be played.
  if (const int firstUnclaimed = ExtensionMethods::GetSafe(InData.UnclaimedReward, 0); firstUnclaimed > 0) {
    state.CurrentLevel = firstUnclaimed - 1;
    state.CurrentProgress = InData.MyConfig->GetLevelBoundsVec3(state.CurrentLevel);
  }
  return state;
}

void UITrophyRoad::SetTrophyRoadState(const TrophyRoad& InState) {
  StopTweens();
  const host::Vec3& position = EntriesParent->LocalPosition();
  EntriesParent->SetLocalPosition({0, position.y, position.z});
  CurrentState = InState;
  int level = CurrentState.CurrentLevel;
  // The first entry gets the current level and each later one the next, which GetFirstEntryLevel
  // relies on.
  for (UITrophyRoadEntry* entry : Entries) entry->Refresh(CurrentState, level++);
}

void UITrophyRoad::Refresh(TrophyRoad& InData) {
  DynamicState = &InData;
  // Halfway along the strip, it starts over from here, so that a long series of claims never runs off its end.
  const int aim = InData.UnclaimedReward.empty() ? InData.CurrentLevel : InData.UnclaimedReward.front();
  // With 8 entries from level 2 on, an aim of 6 still plays on (4 is not above 4); with reward 7
  // waiting, the strip restarts at level 6.
  if (aim - GetFirstEntryLevel() > std::ssize(Entries) / 2) SetTrophyRoadState(GetLastUnclaimedRewardState(InData));

  if (InData.UnclaimedReward.empty()) {
    SetProgressForEntry(CurrentState.CurrentLevel, TrophyRoadStatics::NormalizedProgress(InData.CurrentProgress));
  } else if (CurrentState.CurrentLevel < aim) {
    ClaimRewardRoutine(CurrentState.CurrentLevel, aim);
  }
}

host::Tween UITrophyRoad::SetProgressForEntry(int InLevel, float InPercent) {
  if (UITrophyRoadEntry* next = GetEntryByLevel(InLevel + 1)) next->PlayScalingUpSequence(InPercent);
  UITrophyRoadEntry* entry = GetEntryByLevel(InLevel);
  return entry ? entry->PlayProgressSequence(InPercent) : host::Tween();
}

void UITrophyRoad::ClaimRewardRoutine(int InCurrentLevel, int InAimLevel) {
  // With an offset of 128 and a first entry at level 2, an aim of 5 moves the strip to x = -384.
  MoveTrophyRoadToTheLeft(-XOffsetPerEntry * static_cast<float>(InAimLevel - GetFirstEntryLevel()));
  SetProgressForEntry(InCurrentLevel, 1).OnComplete([this, InAimLevel] {
    UITrophyRoadEntry* reached = GetEntryByLevel(InAimLevel);
    if (!reached) return OnRewardClaimed(InAimLevel);
    reached->PlayeNewLevelSequence().OnComplete([this, InAimLevel] { OnRewardClaimed(InAimLevel); });
  });
}

void UITrophyRoad::OnRewardClaimed(int InRewardIndex) {
  // Raised before any Refresh, which would otherwise find the level still ahead and play it again.
  CurrentState.CurrentLevel = std::max(CurrentState.CurrentLevel, InRewardIndex);
  const std::optional<Item> reward = DynamicState->ClaimReward(InRewardIndex);
  // With nothing to hand over there is no panel to wait for, so the road goes on at once.
  if (!reward) return Refresh(*DynamicState);
  if (UserController* profile = TheGameMode::Profile()) profile->AddItem(*reward);
  if (UIGame* screens = TheGameMode::Screens())
    screens->ShowRewardPanel(*reward, {this, &UITrophyRoad::OnRewardPanelClose});
}

void UITrophyRoad::OnRewardPanelClose() {
  // The panel may close after EndPlay, which clears the pointer.
  if (DynamicState) Refresh(*DynamicState);
}

UITrophyRoadEntry* UITrophyRoad::GetEntryByLevel(int InLevelIndex) const {
  const auto entry = std::ranges::find(Entries, InLevelIndex, &UITrophyRoadEntry::LevelIndex);
  return entry == Entries.end() ? nullptr : entry->Get();
}

int UITrophyRoad::GetFirstEntryLevel() const { return Entries.empty() ? 0 : Entries.front()->LevelIndex; }

void UITrophyRoad::MoveTrophyRoadToTheLeft(float InNewXPos) {
  host::KillTweens(*EntriesParent);
  host::TweenLocalPosition(*EntriesParent, host::EAxis::X, InNewXPos, 3);
}
