/*
 * Builds the tweens of one level entry as sequences on its own object, so that Stop can end them
 * with one call. Each sequence is returned, which lets the caller act on its completion.
 */
#include "ui/lobby/ui_trophy_road_entry_animation.h"

#include "framework/core/extension_methods.h"
#include "framework/core/utils.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/image.h"
#include "host/widgets/slider.h"
#include "shell/quax_statics.h"
#include "ui/lobby/ui_trophy_road_entry.h"

void UITrophyRoadEntryAnimation::Describe(host::Fields& InFields) {
  InFields("SliderSpeed", SliderSpeed);
  InFields.Required("ProgressSlider", ProgressSlider);
  InFields.Required("StartPoint", StartPoint);
  InFields("StartPointColor", StartPointColor);
  InFields.Required("RewardBG", RewardBG);
  InFields.Required("DoneImage", DoneImage);
}

host::Tween UITrophyRoadEntryAnimation::PlayProgressAnimation(float InEndValue) {
  if (InEndValue < ProgressSlider->GetValue()) ProgressSlider->SetValue(InEndValue);
  // At a SliderSpeed of 1, going from 0.25 to 1 takes 0.75 seconds; a larger SliderSpeed makes the
  // bar slower.
  const float seconds = SliderSpeed * std::max(InEndValue - ProgressSlider->GetValue(), 0.f);
  return host::TweenSequence(Object()).Append(host::TweenValue(*ProgressSlider, InEndValue, seconds));
}

host::Tween UITrophyRoadEntryAnimation::PlayRewardScaleUp(float InPercent) {
  // A percent of 0 ends at a scale of 0.7 * 1.4 = 0.98, and 1 ends at 1.1 * 1.4 = 1.54; the clamp
  // keeps other input between these.
  const float share = Utils::Remap(InPercent, {0, 1}, {0.7f, 1.1f}, /*bClamped=*/true);
  return host::TweenSequence(Object()).Append(
      host::TweenScale(*RewardBG, share * UITrophyRoadEntry::RewardScales.y, 1));
}

host::Tween UITrophyRoadEntryAnimation::PlayNewLevelAnimation() {
  // Shrunk before it is shown, so that it grows from nothing instead of flashing at its old size.
  DoneImage->SetLocalScale(0);
  DoneImage->SetActive(true);
  return host::TweenSequence(Object())
      .Append(QUAXStatics::DODefaultPunchScale(RewardBG))
      .Join(host::TweenScale(*DoneImage, 1, 0.25f))
      .Join(host::TweenScale(*RewardBG, UITrophyRoadEntry::RewardScales.x, 0.5f))
      .Join(host::TweenColor(*StartPoint, ExtensionMethods::GetSafe(StartPointColor, 0), 0.5f));
}

void UITrophyRoadEntryAnimation::Stop() {
  host::KillTweens(Object());
  // A stopped new-level animation can leave the image partly grown, and the entry's Refresh sets
  // only its visibility, not its scale.
  DoneImage->SetLocalScale(1);
}
