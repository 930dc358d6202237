/*
 * Keeps one running offer of income and time away, shows it and pays it out. Show adds to the
 * offer, and both buttons lead to Pay, which empties it: OK at once with the plain amount, the
 * video button only after a successful video. Hide alone leaves the offer as it is, so a later
 * Show adds to it.
 */
#include "ui/lobby/ui_offline_income.h"

#include <utility>

#include "framework/locale/timer_format.h"
#include "framework/ui/ui_show_hide_element.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "host/widgets/text.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/the_game_mode.h"
#include "ui/shared/panel_ads.h"

void UIOfflineIncome::Describe(host::Fields& InFields) {
  InFields.Required("InnerPanel", InnerPanel);
  InFields.Required("OfflineTimer", OfflineTimer);
  InFields.Required("IncomeAmount", IncomeAmount);
  InFields("ADIncomeAmount", ADIncomeAmount);
  InFields("ADButton", ADButton);
  InFields.Required("OKButton", OKButton);
}

void UIOfflineIncome::OnCreate() {
  OKButton->EventOnClick.Add(this, &UIOfflineIncome::OnOKClick);
  if (ADButton) ADButton->EventOnClick.Add(this, &UIOfflineIncome::OnADClick);
}

void UIOfflineIncome::Show(const Item& InItem, int InSeconds) {
  OfflineIncome = InItem + OfflineIncome;
  SecondsAway += InSeconds;
  IncomeAmount->SetText(std::to_string(OfflineIncome.Amount));
  if (ADIncomeAmount) ADIncomeAmount->SetText(std::to_string(VideoAmount()));
  OfflineTimer->SetText(TimerFormat::ShortTime_ZeroesFree(SecondsAway));
  InnerPanel->Show(true);
  Object().SetActive(true);
}

void UIOfflineIncome::Hide() {
  InnerPanel->Hide(false);
  Object().SetActive(false);
}

void UIOfflineIncome::Pay(int InAmount) {
  // Taken out before paying, so that the next Show starts from an empty offer. Only the amount is
  // replaced: an offer of 40 pays 40 for OK, or 40 * 5 = 200 in all for a video.
  Item income = std::exchange(OfflineIncome, {});
  SecondsAway = 0;
  income.Amount = InAmount;
  UserController* profile = TheGameMode::Profile();
  if (profile && InAmount > 0) profile->AddItem(income);
  Hide();
}

void UIOfflineIncome::OnADClick() {
  PanelAds::OfferVideo(Object(), ADButton, {this, &UIOfflineIncome::OnADResult},
                       Constants::ADS::Placement::OfflineRewardMult);
}

void UIOfflineIncome::OnADResult(bool bResult) {
  // Whatever the result, the button works again; without a reward the offer and the panel stay
  // open for another try or for OK.
  ADButton->bInteractable = true;
  if (bResult) Pay(VideoAmount());
}
