/*
 * Pauses the game, asks whether to revive the hero and passes the answer to the callback given to
 * Show. The bar is moved by OnUpdate and the number by a cancellable task, both on unscaled time
 * because the game stands still meanwhile. Both answers end in OnADResult, a refusal as a plain
 * false.
 */
#include "ui/combat/ui_revive_panel.h"

#include "combat/run/combat_game_state_controller.h"
#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/text.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"
#include "ui/combat/ui_combat.h"
#include "ui/shared/panel_ads.h"

void UIRevivePanel::Describe(host::Fields& InFields) {
  InFields("TimerSeconds", TimerSeconds);
  InFields.Required("CounterText", CounterText);
  InFields.Required("ProgressBar", ProgressBar);
  InFields.Required("NoButton", NoButton);
  InFields.Required("YesButton", YesButton);
}

void UIRevivePanel::OnCreate() {
  NoButton->EventOnClick.Add(this, &UIRevivePanel::OnNOClick);
  YesButton->EventOnClick.Add(this, &UIRevivePanel::OnYESClick);
}

host::Task UIRevivePanel::Show(host::Handler<bool> InOnReviveResultCallback) {
  co_await host::Delay(2);
  // The run is looked up after the wait, since it may have ended meanwhile. In that case nothing
  // opens and the callback is not called.
  const CombatGameStateController* run = TheGameMode::Run();
  if (!run || run->IsOver()) co_return;

  UICombat::TogglePause(true);
  ResultCallback = InOnReviveResultCallback;
  // Must come before the countdown starts, because its loop stops at once on an inactive object.
  Object().SetActive(true);
  SecondsElapsed = 0;
  ProgressBar->FillAmount = 1;
  TimerRoutineTask(CTokenSource.Renew());
}

void UIRevivePanel::Hide() {
  UICombat::TogglePause(false);
  Object().SetActive(false);
  CTokenSource.Cancel();
}

void UIRevivePanel::OnUpdate(float InDeltaTime) {
  SecondsElapsed += host::Clock::Get().UnscaledDelta();
  const auto length = static_cast<float>(TimerSeconds);
  // With 5 seconds, 2 elapsed give 0.6. The comparison also keeps a length of 0 from being divided
  // by.
  ProgressBar->FillAmount = SecondsElapsed < length ? 1 - SecondsElapsed / length : 0;
}

host::Task UIRevivePanel::TimerRoutineTask(host::CancelToken InToken) {
  // Counts from TimerSeconds down to 0 inclusive, so 5 gives six numbers.
  for (int secondsLeft = TimerSeconds; secondsLeft >= 0 && IsActiveAndEnabled(); --secondsLeft) {
    CounterText->SetText(std::to_string(secondsLeft));
    if (!CounterPunch.IsActive()) CounterPunch = QUAXStatics::DODefaultPunchScale(CounterText->Object()).Unscaled();
    co_await host::UnscaledDelay(1, InToken);
  }
}

void UIRevivePanel::OnYESClick() {
  PanelAds::OfferVideo(Object(), YesButton, {this, &UIRevivePanel::OnADResult},
                       Constants::ADS::Placement::AbilitiesBonus);
}

void UIRevivePanel::OnADResult(bool bSuccess) {
  YesButton->bInteractable = true;
  // Hiding first means that the callback runs with the game resumed, and a pause that it sets is
  // not undone.
  Hide();
  ResultCallback(bSuccess);
}
