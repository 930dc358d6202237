/*
 * Runs the bonus chest from its first showing to its reward. Show hides the three buttons and
 * fills the entries; the AnimEvent methods, registered by name, bring the buttons out, and
 * OnOpenClick moves the box on by setting BoxState. From there a watched video leads to
 * GrantBonusAbilities, while the close button leads to SpawnXPAndCloseRoutine, after an
 * interstitial if one starts. Both ways end in CloseChest, which goes through the combat screen
 * instead of calling Hide here.
 */
#include "ui/combat/abilities/ui_ability_bonus_panel.h"

#include "abilities/combat_ability_system.h"
#include "combat/enemies/combat_enemies_controller.h"
#include "combat/run/combat_game_state_controller.h"
#include "framework/audio/audio.h"
#include "framework/core/extension_methods.h"
#include "framework/ui/ui_show_hide_element.h"
#include "host/animation/animator.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"
#include "shell/startup/game_instance.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_ability_entry.h"
#include "ui/combat/ui_combat.h"
#include "ui/shared/make_entry.h"
#include "ui/shared/panel_ads.h"

namespace {

// OnCreate and the ad handlers use the result unchecked, relying on Describe to fail a control
// whose object has no Button.
host::Button* ButtonOf(const UIShowHideElement& InControl) { return InControl.Object().GetComponent<host::Button>(); }

void ToggleOutline(bool bActive) {
  if (TheGameMode* mode = TheGameMode::Find()) mode->ToggleOutline(bActive);
}

void CloseChest() {
  if (UICombat* screen = TheGameMode::CombatScreen()) screen->ToggleAbilityBonusPanel(false);
}

}  // namespace

void UIAbilityBonusPanel::Describe(host::Fields& InFields) {
  InFields.Required("BoxAnimator", BoxAnimator);
  InFields.Required("OpenButton", OpenButton);
  InFields.Required("CloseButton", CloseButton);
  InFields.Required("AdButton", AdButton);
  InFields.Required("EntryPrefab", EntryPrefab);
  InFields("AbilitySlots", AbilitySlots);
  InFields.Method("AnimEvent_ShowOpenButton", [this] { AnimEvent_ShowOpenButton(); });
  InFields.Method("AnimEvent_PlayOpenSound", [this] { AnimEvent_PlayOpenSound(); });
  InFields.Method("AnimEvent_ShowActionButtons", [this] { AnimEvent_ShowActionButtons(); });
  for (const UIShowHideElement* control : {OpenButton, CloseButton, AdButton}) {
    if (control && !ButtonOf(*control)) InFields.Fail(control->Object().Name + " has no Button");
  }
}

void UIAbilityBonusPanel::OnCreate() {
  ButtonOf(*AdButton)->EventOnClick.Add(this, &UIAbilityBonusPanel::OnAdClick);
  ButtonOf(*CloseButton)->EventOnClick.Add(this, &UIAbilityBonusPanel::OnCloseClick);
  ButtonOf(*OpenButton)->EventOnClick.Add(this, &UIAbilityBonusPanel::OnOpenClick);
}

void UIAbilityBonusPanel::Show(const std::optional<std::vector<AbilityUIDLevelpair>>& InAbilities) {
  for (UIShowHideElement* control : {OpenButton, AdButton, CloseButton}) control->Hide(false);
  InitAbilities(InAbilities);
  Object().SetActive(true);
  ToggleOutline(false);
}

void UIAbilityBonusPanel::Hide() {
  Object().SetActive(false);
  ToggleOutline(true);
  // The slots are left at scale 0, so the next Show begins with them collapsed.
  for (host::SceneObject* slot : AbilitySlots) {
    if (slot) slot->SetLocalScale(0);
  }
}

void UIAbilityBonusPanel::InitAbilities(const std::optional<std::vector<AbilityUIDLevelpair>>& InAbilities) {
  Abilities = InAbilities.value_or(std::vector<AbilityUIDLevelpair>());
  if (!InAbilities) return;
  // Entries are reused between shows. All are switched off first and Refresh switches on those in
  // use, so a list of 2 after a list of 3 leaves the third hidden.
  for (UIAbilityEntry* entry : AEntries) entry->Object().SetActive(false);
  for (int i = 0; i < std::ssize(Abilities); ++i) {
    // Adds an entry only when the list has outgrown those made before. If one cannot be made, the
    // remaining abilities get no tile but stay in Abilities.
    if (i == std::ssize(AEntries) && !AppendEntry(AEntries, *EntryPrefab, ExtensionMethods::GetSafe(AbilitySlots, i)))
      break;
    AEntries[i]->Refresh(Abilities[i]);
  }
}

void UIAbilityBonusPanel::AnimEvent_ShowOpenButton() { OpenButton->Show(false); }

void UIAbilityBonusPanel::AnimEvent_PlayOpenSound() { Audio::Play(Constants::Sounds::BoxOpen, Audio::ESFXType::UI); }

void UIAbilityBonusPanel::AnimEvent_ShowActionButtons() {
  AdButton->Show(false);
  CloseButton->Show(false);
}

void UIAbilityBonusPanel::OnOpenClick() {
  GameInstance::HapticPositiveLight();
  BoxAnimator->SetInteger("BoxState", 1);
  OpenButton->Hide(false);
}

void UIAbilityBonusPanel::OnAdClick() {
  PanelAds::OfferVideo(Object(), ButtonOf(*AdButton), {this, &UIAbilityBonusPanel::OnADResult},
                       Constants::ADS::Placement::AbilitiesBonus);
}

void UIAbilityBonusPanel::OnADResult(bool bSuccess) {
  // Comes before the check of the result, so that the button can be clicked again after a video
  // that failed.
  ButtonOf(*AdButton)->bInteractable = true;
  if (!bSuccess) return;
  GrantBonusAbilities();
  CloseChest();
}

void UIAbilityBonusPanel::GrantBonusAbilities() {
  Audio::Play(Constants::Sounds::Upgrade, Audio::ESFXType::UI);
  RemoveAbilitiesWithLowerLevel(Abilities);
  if (CombatGameStateController* run = TheGameMode::Run()) {
    for (const AbilityUIDLevelpair& pair : Abilities) run->AbilitySystem->AddAbility(pair);
  }
}

void UIAbilityBonusPanel::RemoveAbilitiesWithLowerLevel(std::vector<AbilityUIDLevelpair>& InOutList) {
  // A copy, because erase_if moves elements of InOutList while the predicate still needs the full
  // list. Given levels 0 and 2 of one ability and level 1 of another, the 0 goes and the 2 and 1
  // stay; two equal pairs at the highest level both stay.
  const std::vector<AbilityUIDLevelpair> offered = InOutList;
  std::erase_if(InOutList, [&](const AbilityUIDLevelpair& InPair) {
    return InPair.Level < QUAXStatics::GetMaxByLevelFromList(offered, InPair.AbilityUID).Level;
  });
}

void UIAbilityBonusPanel::OnCloseClick() {
  // True means that an interstitial has taken over and OnInterShown will finish the closing,
  // whatever its result. Only when none starts is the experience spawned from here, so it comes
  // once.
  if (!IntersRoutine()) SpawnXPAndCloseRoutine();
}

bool UIAbilityBonusPanel::IntersRoutine() {
  return PanelAds::TryInterstitial(Object(), {this, &UIAbilityBonusPanel::OnInterShown},
                                   Constants::ADS::Placement::XPSelect);
}

void UIAbilityBonusPanel::SpawnXPAndCloseRoutine() {
  if (CombatGameStateController* run = TheGameMode::Run()) run->EnemiesController->SpawnXPFromAbilityBonus();
  CloseChest();
}
