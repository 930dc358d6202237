/*
 * Asks the player for a rating through a panel and keeps the answer, with the time of a refusal,
 * in encrypted saves. `ShowRateUs` decides from these whether to bring up the panel, whose buttons
 * then call back into this class. The no and the close both end in `Decline`, so closing the panel
 * counts as a refusal.
 */
#include "framework/rate_us/rate_us_controller.h"

#include "framework/persistence/persistence.h"
#include "framework/rate_us/ui_rate_us.h"
#include "host/core/log.h"
#include "host/scene/assets.h"
#include "host/services/store_review.h"

namespace {

constexpr int NeverAnswered = 0;
constexpr int Accepted = 1;
constexpr int Declined = -1;

}  // namespace

void RateUsController::Describe(host::Fields& InFields) {
  InFields("RateUsDelaySec", RateUsDelaySec);
  InFields("RateUsPanelParent", RateUsPanelParent);
  InFields("UIInfoPanelRef", UIInfoPanelRef);
  host::CheckTemplateAddress(InFields, UIInfoPanelRef);
}

// The answer is read at once, though it may not be needed for many runs, so that a damaged one is mended from the
// backups before their renewals push every good copy out.
void RateUsController::OnCreate() {
  GetRateUsResult();
  HasDelayPassed();
}

void RateUsController::ShowRateUs(int InIntParam, bool bBoolParam, float InFloatParam) {
  if (!ShowRateUsCondition(InIntParam, bBoolParam, InFloatParam)) return;
  const int answer = GetRateUsResult();
  if (answer == NeverAnswered || (answer == Declined && HasDelayPassed())) ShowRateUsPanel();
}

int RateUsController::GetRateUsResult() const { return Persistence::GetEncrypted(RateUsResultSaveKey, NeverAnswered); }

void RateUsController::ReRateUsRoutine() {
  if (HasDelayPassed()) ShowRateUsPanel();
}

host::Routine RateUsController::PlatformNativeRateUs() {
  const host::ReviewInfo info = co_await host::StoreReview::Get().RequestReviewFlow();
  host::EReviewError error = info.Error;
  // The launch needs the info from a request that succeeded. An error of either step reaches the
  // one log below.
  if (error == host::EReviewError::NO_ERROR) error = co_await host::StoreReview::Get().LaunchReviewFlow(info);
  if (error != host::EReviewError::NO_ERROR) host::LogError("{}", host::NameOf(error));
}

void RateUsController::OnYesClick() {
  // The yes is saved whatever the store's prompt then reports, since its errors are only logged.
  Persistence::SaveEncrypted(RateUsResultSaveKey, Accepted);
  PlatformNativeRateUs();
  ClosePanel();
}

void RateUsController::OnNoClick() { Decline(); }

void RateUsController::OnCloseClick() { Decline(); }

void RateUsController::ShowRateUsPanel() { SpawnPanel(); }

bool RateUsController::HasDelayPassed() const {
  const auto lastShow = host::ParseDateTime(Persistence::GetEncrypted<std::string>(RateUsLastShow));
  // The default of 259200 seconds is three days: 200000 seconds after a refusal this is false, and
  // from 259200 on it is true. A time that cannot be parsed counts as passed.
  return !lastShow || host::SecondsOf(host::Calendar::Get().UtcNow() - *lastShow) >= RateUsDelaySec;
}

host::Task RateUsController::SpawnPanel() {
  const host::SceneObject* panel = co_await host::Instantiate(UIInfoPanelRef, RateUsPanelParent);
  if (!panel) co_return;

  UIRateUsInstance = panel->GetComponent<UIRateUs>();
  if (!UIRateUsInstance) co_return;
  UIRateUsInstance->Toggle(true, {this, &RateUsController::OnYesClick}, {this, &RateUsController::OnNoClick},
                           {this, &RateUsController::OnCloseClick});
}

void RateUsController::Decline() {
  Persistence::SaveEncrypted(RateUsResultSaveKey, Declined);
  // The delay runs from the refusal, not from the moment when the panel appeared.
  Persistence::SaveEncrypted(RateUsLastShow, host::FormatDateTime(host::Calendar::Get().UtcNow()));
  ClosePanel();
}

void RateUsController::ClosePanel() {
  // This also unbinds the listeners, which point to this controller. There may be no panel, if
  // none was spawned.
  if (UIRateUsInstance) UIRateUsInstance->Toggle(false);
}
