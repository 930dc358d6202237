/*
 * Draws one level of the road and hands its animations to the UITrophyRoadEntryAnimation on the
 * same object. Refresh sets the resting look and LevelIndex, by which the road finds an entry. The
 * Play methods return their tween, so that the road can chain its next step to the end of it.
 */
#include "ui/lobby/ui_trophy_road_entry.h"

#include "framework/core/extension_methods.h"
#include "framework/inventory/item.h"
#include "framework/inventory/trophy_road.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/image.h"
#include "host/widgets/slider.h"
#include "host/widgets/text.h"
#include "ui/lobby/ui_trophy_road_entry_animation.h"
#include "ui/shared/ui_item_counter.h"

void UITrophyRoadEntry::Describe(host::Fields& InFields) {
  InFields.Required("ProgressSlider", ProgressSlider);
  InFields.Required("LevelIndexText", LevelIndexText);
  InFields.Required("StartPoint", StartPoint);
  InFields("StartPointColors", StartPointColors);
  InFields.Required("DoneImage", DoneImage);
  InFields.Required("RewardBG", RewardBG);
  InFields.Required("RewardCounter", RewardCounter);
  // Anims dereferences this component without a check, so its absence has to be reported here.
  if (!Object().GetComponent<UITrophyRoadEntryAnimation>())
    InFields.Fail("its object has no UITrophyRoadEntryAnimation");
}

void UITrophyRoadEntry::Refresh(const TrophyRoad& InData, int InLevelIndex) {
  LevelIndex = InLevelIndex;
  LevelIndexText->SetText(std::to_string(InLevelIndex));
  RefreshSlider(InData, InLevelIndex);
  const Item* reward = InData.GetRewardItem(InLevelIndex);
  // Level 0 shows no reward, even when the road has one for it.
  const bool bPays = reward && InLevelIndex != 0;
  bPays ? RewardCounter->Refresh(*reward) : RewardCounter->RefreshTitle("");
  RewardBG->SetActive(bPays);
  // On a road at level 4, entry 4 counts as reached and takes colour 0, while entry 5 takes colour
  // 1.
  StartPoint->Color = ExtensionMethods::GetSafe(StartPointColors, InData.CurrentLevel < InLevelIndex ? 1 : 0);
}

void UITrophyRoadEntry::RefreshSlider(const TrophyRoad& InData, int InLevelIndex) {
  const int levelsAhead = InLevelIndex - InData.CurrentLevel;
  // On a road at level 4 with a half-filled bar, entry 3 gets 1, entry 4 gets 0.5 and entry 5 gets
  // 0.
  const float progress = levelsAhead == 0  ? TrophyRoadStatics::NormalizedProgress(InData.CurrentProgress)
                         : levelsAhead < 0 ? 1
                                           : 0;
  RewardBG->SetLocalScale(levelsAhead == 1 ? progress * RewardScales.y : RewardScales.x);
  ProgressSlider->SetValue(progress);
  // Marks the levels behind, and the current one as soon as its bar has begun to fill.
  DoneImage->SetActive(progress > 0);
}

host::Tween UITrophyRoadEntry::PlayScalingUpSequence(float InPercent) { return Anims().PlayRewardScaleUp(InPercent); }

host::Tween UITrophyRoadEntry::PlayProgressSequence(float InEndValue) {
  return Anims().PlayProgressAnimation(InEndValue);
}

host::Tween UITrophyRoadEntry::PlayeNewLevelSequence() { return Anims().PlayNewLevelAnimation(); }

void UITrophyRoadEntry::StopSequences() { Anims().Stop(); }

UITrophyRoadEntryAnimation& UITrophyRoadEntry::Anims() const {
  return *Object().GetComponent<UITrophyRoadEntryAnimation>();
}
