/*
 * Deals an offer of abilities as cards, waits for one tap and hands the chosen ability to the run.
 * Show reuses the cards in Entries and makes more when the offer is larger. A tap goes through
 * OnAbilitySelect, which may put an interstitial first; both ways end in GrantAbilityRoutine. That
 * adds the ability at once, while the closing animations play out and then call Close.
 * SelectedEntry carries the choice across the ad.
 */
#include "ui/combat/abilities/ui_ability_selection_panel.h"

#include "abilities/combat_ability_system.h"
#include "combat/run/combat_game_state_controller.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/scene/scene_object.h"
#include "host/tween/ease.h"
#include "host/tween/tween.h"
#include "host/widgets/image.h"
#include "host/widgets/text.h"
#include "shell/constants.h"
#include "shell/startup/game_instance.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_ability_selection_entry.h"
#include "ui/combat/ui_combat.h"
#include "ui/shared/make_entry.h"
#include "ui/shared/panel_ads.h"

void UIAbilitySelectionPanel::Describe(host::Fields& InFields) {
  InFields.Required("OverlayImage", OverlayImage);
  InFields("OverlayColor", OverlayColor);
  InFields.Required("TitleTransform", TitleTransform);
  InFields.Required("LevelLabel", LevelLabel);
  InFields.Required("SelectFirstSkillsLabel", SelectFirstSkillsLabel);
  InFields.Required("EntriesParent", EntriesParent);
  InFields.Required("EntryPrefab", EntryPrefab);
  InFields("InitialEntryYPos", InitialEntryYPos);
  InFields("SideEntryPos", SideEntryPos);
}

void UIAbilitySelectionPanel::Show(const std::vector<AbilityUIDLevelpair>& InChoices) {
  constexpr float SecondsBetweenCards = 0.15f;
  SelectedEntry = nullptr;
  Object().SetActive(true);
  // Cards outlive their offer, so those dealt last time are hidden first; a shorter offer would
  // otherwise leave some of them on screen.
  for (UIAbilitySelectionEntry* card : Entries) card->Object().SetActive(false);

  for (std::size_t i = 0; i < InChoices.size(); ++i) {
    if (i == Entries.size() && !AppendEntry(Entries, *EntryPrefab, EntriesParent)) break;
    UIAbilitySelectionEntry& card = *Entries[i];
    card.Object().SetLocalPosition(GetEntryPosByIndex(i));
    // A card that was chosen before ended at scale 1.25, so the scale is put back before it is
    // dealt again.
    card.Object().SetLocalScale(1);
    card.BeginPlay(InChoices[i], {this, &UIAbilitySelectionPanel::OnAbilitySelect});
    card.PlayAppearAnimation(static_cast<float>(i) * SecondsBetweenCards);
  }
  // The popup pauses the run before calling Show. With no card to tap, nothing here would lead to
  // a close, so the panel hides and lifts the pause itself.
  if (InChoices.empty() || Entries.empty()) {
    Hide();
    UICombat::TogglePause(false);
  }
  ShowTitle();
  host::TweenColor(*OverlayImage, OverlayColor, 0.25f).Unscaled();
}

// Level 0 also stands for having no run. The title grows back to 1 because the last grant shrank
// it to 0.
void UIAbilitySelectionPanel::ShowTitle() {
  const CombatGameStateController* run = TheGameMode::Run();
  const int level = run ? run->State->LevelProgress.CurrentLevel : 0;
  SelectFirstSkillsLabel->SetActive(level == 0);
  TitleTransform->SetActive(level != 0);
  LevelLabel->SetText(std::to_string(level));
  host::TweenScale(*TitleTransform, 1, 0.25f).Delayed(0.25f).Eased(host::Ease::InOutSine).Unscaled();
}

void UIAbilitySelectionPanel::Hide() { Object().SetActive(false); }

// Index 0 goes left, 2 goes right and the rest to the centre, so three cards get x = -320, 0 and
// 320 by default. The height is where a card starts before it slides to 0.
host::Vec3 UIAbilitySelectionPanel::GetEntryPosByIndex(std::size_t InIndex) const {
  return {InIndex == 0 ? -SideEntryPos : InIndex == 2 ? SideEntryPos : 0, InitialEntryYPos, 0};
}

void UIAbilitySelectionPanel::OnAbilitySelect(UIAbilitySelectionEntry& InEntry) {
  // SelectedEntry doubles as a lock until the next Show: a second tap during the ad or the closing
  // animations grants nothing.
  if (SelectedEntry) return;
  SelectFirstSkillsLabel->SetActive(false);
  SelectedEntry = &InEntry;
  const bool bAdFirst = PanelAds::TryInterstitial(Object(), {this, &UIAbilitySelectionPanel::OnADResult},
                                                  Constants::ADS::Placement::AbilitiesSelect);
  if (!bAdFirst) GrantAbilityRoutine(&InEntry);
}

// The ability is granted whatever the ad's result was.
void UIAbilitySelectionPanel::OnADResult(bool bSuccess) { GrantAbilityRoutine(SelectedEntry); }

void UIAbilitySelectionPanel::GrantAbilityRoutine(UIAbilitySelectionEntry* InEntry) {
  if (!InEntry) {
    host::LogError("Something went wrong here! Please fix it!");
    return Close();
  }
  GameInstance::HapticPositiveLight();
  for (UIAbilitySelectionEntry* card : Entries) {
    if (card != InEntry) card->PlayDisappearAnimation();
  }
  // The chosen card takes 0.5 + 0.5 seconds and the overlay then fades for 0.25, so the panel
  // closes about 1.25 seconds after the grant. The other cards need 0.75 with the default flip and
  // are gone by then.
  InEntry->PlaySelectedAnimation().OnComplete(
      [this] { host::TweenColor(*OverlayImage, {}, 0.25f).Unscaled().OnComplete(Close); });
  host::TweenScale(*TitleTransform, 0, 0.5f).Eased(host::Ease::InOutSine).Unscaled();
  if (CombatGameStateController* run = TheGameMode::Run()) run->AbilitySystem->AddAbility(InEntry->MyPair);
}

// Goes through the screen instead of calling Hide, because the screen also brings up the move
// hint.
void UIAbilitySelectionPanel::Close() {
  if (UICombat* screen = TheGameMode::CombatScreen()) screen->ToggleAbilitySelectionPopup(false);
}
