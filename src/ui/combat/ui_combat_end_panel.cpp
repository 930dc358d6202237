/*
 * Fills the result screen from one CombatResultData and pays the extra coins for a watched video.
 * Show stores the run's coin reward first, because the button texts and a later video result are
 * computed from it, and it activates the object last, once the texts are set. A video result goes
 * on to the same close handler as the continue button, whether or not the video paid out.
 */
#include "ui/combat/ui_combat_end_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/run/combat_result_data.h"
#include "framework/core/extension_methods.h"
#include "framework/locale/locale.h"
#include "framework/locale/timer_format.h"
#include "framework/ui/ui_show_hide_element.h"
#include "host/core/fields.h"
#include "host/core/names.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/text.h"
#include "shell/constants.h"
#include "shell/the_game_mode.h"
#include "ui/shared/panel_ads.h"
#include "ui/shared/soft_currency.h"

void UICombatEndPanel::Describe(host::Fields& InFields) {
  InFields.Required("InnerPanel", InnerPanel);
  InFields.Required("ResultTitle", ResultTitle);
  InFields("TitleRibbon", TitleRibbon);
  InFields("TitleRibbons", TitleRibbons);
  InFields.Required("ContinueButton", ContinueButton);
  InFields.Required("AdButton", AdButton);
  InFields.Required("RewardAmount", RewardAmount);
  InFields("RewardMultiplier", RewardMultiplier);
  InFields.Required("ADRewardAmount", ADRewardAmount);
  InFields.Required("KillsCounter", KillsCounter);
  InFields.Required("TimerText", TimerText);
  InFields.Required("StagePercent", StagePercent);
}

void UICombatEndPanel::OnCreate() {
  ContinueButton->EventOnClick.Add(this, &UICombatEndPanel::OnCloseClick);
  AdButton->EventOnClick.Add(this, &UICombatEndPanel::OnAdsClick);
}

void UICombatEndPanel::Show(const CombatResultData& InData) {
  OriginalSoftReward = InitSoftReward(InData);
  TitleRoutine(InData);
  StatsRoutine(InData);
  ButtonsRoutine();
  InnerPanel->Show(true);
  Object().SetActive(true);
}

void UICombatEndPanel::Hide() { Object().SetActive(false); }

// Takes the first coin entry of the reward and does not add up further ones. Without such an entry
// the amount falls back to 1, so the panel reads x1 and, at a multiplier of 3, offers 3.
Item UICombatEndPanel::InitSoftReward(const CombatResultData& InData) {
  const auto coins = std::ranges::find_if(InData.Reward, SoftCurrency::Is);
  if (coins != InData.Reward.end()) return *coins;
  return {Constants::Inventory::Type_Resource, Constants::Inventory::UID_SOFT, 1};
}

void UICombatEndPanel::TitleRoutine(const CombatResultData& InData) {
  // The text key ends in the name of the result, so renaming a result also changes the key that is
  // looked up.
  ResultTitle->SetText(Locale::GetText("SID_COMBAT_RESULT_" + host::NameOf(InData.Result)));
  const host::Sprite* ribbon = ExtensionMethods::GetSafe(TitleRibbons, static_cast<int>(InData.Result));
  // Without a sprite for this result the ribbon keeps the picture it had.
  if (TitleRibbon && ribbon) TitleRibbon->Sprite = ribbon;
}

void UICombatEndPanel::StatsRoutine(const CombatResultData& InData) {
  KillsCounter->SetText(std::to_string(InData.KillsCount));
  // The progress comes as a fraction despite its name: 0.456 shows as 46 %, and a value above 1
  // stops at 100 %.
  StagePercent->SetText(fmt::format("{} %", std::clamp(host::RoundToInt(InData.StageProgressPercent * 100), 0, 100)));
  TimerText->SetText(TimerFormat::ShortTime(InData.ElapsedTime));
}

void UICombatEndPanel::ButtonsRoutine() {
  if (auto* element = ContinueButton->Object().GetComponent<UIShowHideElement>()) element->Show(true);
  RewardAmount->SetText(fmt::format("x{}", OriginalSoftReward.Amount));
  // This is the whole sum after a video, not the extra: 20 coins at a multiplier of 3 show x20
  // above and 60 here.
  ADRewardAmount->SetText(std::to_string(SoftRewardTimes(RewardMultiplier)));
}

void UICombatEndPanel::OnAdsClick() {
  PanelAds::OfferVideo(Object(), AdButton, {this, &UICombatEndPanel::OnADResult},
                       Constants::ADS::Placement::CombatRewardMult);
}

// Grants only the difference: for 20 coins at a multiplier of 3 that is 40, which brings the total
// to the 60 on show.
void UICombatEndPanel::OnADResult(bool bResult) {
  // Show does not touch this flag, so it is restored here for the next run, on failure as well as
  // on success.
  AdButton->bInteractable = true;
  // The run has paid the plain reward already.
  if (bResult) SoftCurrency::Grant(SoftRewardTimes(RewardMultiplier - 1));
  OnCloseClick();
}

void UICombatEndPanel::OnCloseClick() {
  Hide();
  if (TheGameMode* mode = TheGameMode::Find()) mode->Lobby();
}
