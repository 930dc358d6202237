/*
 * Fills one card with an ability and its level, then plays its movements: dealt in, sent away or
 * chosen. BeginPlay has to come first, since it stores the pair and the tap handler and lays the
 * card face down for the appear flip to turn over. The three animations start through
 * BeginAnimation, so a new one replaces whatever is still running on the card's object.
 */
#include "ui/combat/abilities/ui_ability_selection_entry.h"

#include <fmt/format.h>

#include "framework/locale/locale.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/tween/ease.h"
#include "host/tween/tween_animation.h"
#include "host/widgets/button.h"
#include "host/widgets/text.h"
#include "ui/combat/abilities/ui_ability_entry.h"

void UIAbilitySelectionEntry::Describe(host::Fields& InFields) {
  InFields("IdleAnim", IdleAnim);
  InFields.Required("MyButton", MyButton);
  InFields.Required("AEntry", AEntry);
  InFields.Required("TitleText", TitleText);
  InFields.Required("LevelText", LevelText);
  InFields.Required("DescriptionText", DescriptionText);
  InFields.Required("LevelColors", LevelColors);
  InFields.Required("BackOrFront", BackOrFront);
  InFields.Required("VFX_Sparks", VFX_Sparks);
  InFields.Required("VFX_Glow", VFX_Glow);
  InFields("FlipAnimInSec", FlipAnimInSec);
}

// The listener is added once here and BeginPlay merely swaps MyCallback, so a card reused for a
// later offer still reports a tap once.
void UIAbilitySelectionEntry::OnCreate() { MyButton->EventOnClick.Add(this, &UIAbilitySelectionEntry::OnClick); }

void UIAbilitySelectionEntry::BeginPlay(const AbilityUIDLevelpair& InPair, OnAbilitySelectionEntryClick InCallback) {
  VFX_Glow->SetActive(false);
  Object().SetActive(true);
  MyPair = InPair;
  MyCallback = InCallback;

  // Levels count from zero: level 0 shows the "new" text in LevelColors[1], while level 2 shows
  // the level prefix and "3" in LevelColors[0].
  const bool bNew = InPair.Level == 0;
  TitleText->SetText(Locale::GetText("SID_TITLE_" + InPair.AbilityUID));
  LevelText->SetText(bNew ? Locale::GetText("SID_NEW")
                          : fmt::format("{} {}", Locale::GetText("SID_LVL"), InPair.Level + 1));
  LevelText->Color = LevelColors[bNew ? 1 : 0];
  DescriptionText->SetText(Locale::GetText("SID_DESC_" + InPair.ToString()));
  AEntry->Refresh(InPair);
  BackOrFront->SetActive(true);
}

host::Tween UIAbilitySelectionEntry::PlayAppearAnimation(float InDelay) {
  VFX_Sparks->SetActive(true);
  const host::Sequence sequence = BeginAnimation().Wait(InDelay).Append(SlideTo(0, 0.25f));
  AppendFlip(sequence, /*bToBack=*/false);
  // With the default FlipAnimInSec, a card delayed by 0.3 gets here after 0.3 + 0.25 + 2 * 0.25 =
  // 1.05 seconds.
  return sequence.Call([this] {
    VFX_Sparks->SetActive(false);
    if (IdleAnim) IdleAnim->Play();
  });
}

host::Tween UIAbilitySelectionEntry::PlayDisappearAnimation() {
  const host::Sequence sequence = BeginAnimation();
  AppendFlip(sequence, /*bToBack=*/true);
  return sequence.Append(SlideTo(-1024, 0.25f));
}

host::Tween UIAbilitySelectionEntry::PlaySelectedAnimation() {
  // A tap may land before the appear flip has hidden the back, and BeginAnimation drops the rest
  // of that flip, so the face is turned up here.
  BackOrFront->SetActive(false);
  VFX_Sparks->SetActive(true);
  VFX_Glow->SetActive(false);
  VFX_Glow->SetActive(true);
  const host::Sequence sequence = BeginAnimation();
  sequence.Append(host::TweenScale(Object(), 1.25f, 0.5f));
  return sequence.Append(SlideTo(2048, 0.5f));
}

host::Sequence UIAbilitySelectionEntry::BeginAnimation() {
  host::KillTweens(Object());
  const host::Sequence sequence = host::TweenSequence(Object());
  sequence.Eased(host::Ease::InOutSine).Unscaled();
  return sequence;
}

// Narrows the card to a quarter of its width, swaps the side at the narrowest point and widens it
// again, so a whole flip lasts twice FlipAnimInSec.
void UIAbilitySelectionEntry::AppendFlip(const host::Sequence& InSequence, bool bToBack) {
  InSequence.Append(host::TweenScale(Object(), host::EAxis::X, 0.25f, FlipAnimInSec))
      .Call([this, bToBack] { BackOrFront->SetActive(bToBack); })
      .Append(host::TweenScale(Object(), host::EAxis::X, 1, FlipAnimInSec));
}

host::Tween UIAbilitySelectionEntry::SlideTo(float InHeight, float InSeconds) {
  return host::TweenLocalPosition(Object(), host::EAxis::Y, InHeight, InSeconds);
}
