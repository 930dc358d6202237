/*
 * Shows one permanent upgrade with its level, value and price, and sells the next level. Refresh
 * rebuilds the whole look from the profile and the price table; it runs on enabling, on a change
 * of coins and after a purchase. A click tries coins first and falls back to a rewarded video,
 * whose success leads to the same Buy, only free.
 */
#include "ui/lobby/ui_lobby_upgrade_button.h"

#include <fmt/format.h>

#include "framework/audio/audio.h"
#include "framework/core/extension_methods.h"
#include "framework/locale/locale.h"
#include "host/core/fields.h"
#include "host/core/text.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/sprite.h"
#include "host/widgets/text.h"
#include "shell/config/configs.h"
#include "shell/constants.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/startup/game_instance.h"
#include "shell/the_game_mode.h"
#include "ui/shared/soft_currency.h"
#include "ui/shared/ui_item_counter.h"

void UILobbyUpgradeButton::Describe(host::Fields& InFields) {
  InFields.Required("BGImage", BGImage);
  InFields("BGImages", BGImages);
  InFields.Required("CostBG", CostBG);
  InFields("CostBGs", CostBGs);
  InFields.Required("TitleAndLevel", TitleAndLevel);
  InFields("TitleColors", TitleColors);
  InFields("LevelColor", LevelColor);
  InFields.Required("UpItem", UpItem);
  InFields.Required("CurrentValue", CurrentValue);
  InFields("ValuePostfix", ValuePostfix);
  InFields.Required("Cost", Cost);
  InFields.Required("AdsObj", AdsObj);
}

// Refreshes before subscribing, because coin changes were not heard while the button was disabled.
void UILobbyUpgradeButton::OnEnableRoutine() {
  UIButtonClick::OnEnableRoutine();
  Refresh();
  ToggleSubsToInv(true);
}

void UILobbyUpgradeButton::OnDisableRoutine() {
  UIButtonClick::OnDisableRoutine();
  ToggleSubsToInv(false);
}

// Without a profile this does nothing in either direction, so the calls on enabling and disabling
// need no check of their own.
void UILobbyUpgradeButton::ToggleSubsToInv(bool bSubs) {
  if (UserController* profile = TheGameMode::Profile()) {
    profile->EventOnItemChange.Toggle(bSubs, this, &UILobbyUpgradeButton::UserOnEventOnItemChange);
  }
}

void UILobbyUpgradeButton::UserOnEventOnItemChange(const Item& InCurrent, int InDelta, bool bInstant) {
  if (SoftCurrency::Is(InCurrent)) Refresh();
}

// Null means either that there is no profile or that it does not hold this upgrade. The amount of
// the returned item serves as the upgrade's level.
const Item* UILobbyUpgradeButton::OwnedUpgrade() const {
  const UserController* profile = TheGameMode::Profile();
  return profile ? profile->GetItem(UpItem.Type, UpItem.UID) : nullptr;
}

LobbyUpgradesConfig::ValueCost UILobbyUpgradeButton::GetValueCost() const {
  const Configs* configs = Configs::Find();
  const Item* owned = OwnedUpgrade();
  if (!configs || !owned) return {};
  return configs->LobbyUpgrades->GetValueCost(owned).value_or(LobbyUpgradesConfig::ValueCost());
}

void UILobbyUpgradeButton::Refresh() {
  const auto [value, cost] = GetValueCost();
  // The rounded price is used both for the text and for the comparison, so the two agree: a cost
  // of 149.6 shows as 150, and 149 coins do not suffice.
  const int price = host::RoundToInt(cost);
  const Item* coins = SoftCurrency::Held();
  // Without a coin item in the profile even a price of 0 counts as out of reach.
  const bool bAffordable = coins && coins->Amount >= price;

  InitTitleAndLevel(bAffordable);
  CurrentValue->SetText(fmt::format("+{} {}", host::FormatFloat(value), ValuePostfix));
  Cost->RefreshTitle(price);
  RefreshCostBG(bAffordable);
  BGImage->Sprite = ExtensionMethods::GetSafe(BGImages, bAffordable ? 0 : 1);
  AdsObj->SetActive(!bAffordable);
  // The button stays clickable when the coins fall short, since the click then leads to the video.
  if (MyButton) MyButton->bInteractable = true;
}

void UILobbyUpgradeButton::InitTitleAndLevel(bool bHasRes) {
  const Item* owned = OwnedUpgrade();
  // Turns each channel from 0..1 into a byte for the colour tag, dropping the fraction: 0.5 gives
  // 127, written 7F. White at level 3 yields <color=#FFFFFFFF>( 3 )</color>.
  const glm::ivec4 bytes = LevelColor.AsVector() * 255.f;
  TitleAndLevel->SetText(fmt::format("{} <color=#{:02X}{:02X}{:02X}{:02X}>( {} )</color>",
                                     Locale::GetText("SID_UPGRADE_" + UpItem.UID), bytes.r, bytes.g, bytes.b, bytes.a,
                                     owned ? owned->Amount : 0));
  TitleAndLevel->Color = ExtensionMethods::GetSafe(TitleColors, bHasRes ? 0 : 1);
}

void UILobbyUpgradeButton::RefreshCostBG(bool bHasRes) {
  // A missing sprite leaves the cost background as it was.
  if (const host::Sprite* sprite = ExtensionMethods::GetSafe(CostBGs, bHasRes ? 0 : 1)) CostBG->Sprite = sprite;
}

// Returns false, with no sound, haptics or refresh, when the lobby is gone or refuses the
// purchase.
bool UILobbyUpgradeButton::Buy(bool bFree) {
  LobbyGameStateController* lobby = TheGameMode::InLobby();
  if (!lobby || !lobby->BuyLobbyUpgrade(UpItem.UID, bFree)) return false;
  // The subscription reacts to coins only, so the new level and price are drawn here, which also
  // covers a free purchase.
  Refresh();
  GameInstance::HapticPositiveLight();
  Audio::Play(Constants::Sounds::Upgrade, Audio::ESFXType::UI);
  return true;
}

void UILobbyUpgradeButton::OnButtonClick() {
  // Any refused coin purchase goes on to the video, as long as the lobby is there.
  if (!TheGameMode::InLobby() || Buy(/*bFree=*/false)) return;
  const bool bVideoStarted = GameInstance::ShowRewardedWithSubstitution(
      Object(), {this, &UILobbyUpgradeButton::OnADResult}, Constants::ADS::Placement::LobbyUpgrade);
  // Locked only once a video has really started; OnADResult unlocks it whatever the outcome.
  if (bVideoStarted) MyButton->bInteractable = false;
}

void UILobbyUpgradeButton::OnADResult(bool bResult) {
  MyButton->bInteractable = true;
  // The error appears only when the video counted but the free purchase failed. An unsuccessful
  // video ends without a message.
  if (bResult && !Buy(/*bFree=*/true)) QUAXStatics::PopUpMessage(Constants::SIDS::ERROR);
}
