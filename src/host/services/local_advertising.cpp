/*
 * Stands in for an advertising network with a timed card and a banner. A request is checked, then
 * Open stores it, holds the clock and puts up the card; OnUpdate counts the time, and Close takes
 * the card down and reports the outcome. At most one request is held at a time, and whether there
 * is one decides whether a card is up. The widgets are optional, so the timing never depends on
 * them.
 */
#include "host/services/local_advertising.h"

#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/widgets/rect.h"
#include "host/widgets/slider.h"
#include "host/widgets/text.h"

namespace host {

void LocalAdvertising::Describe(Fields& InFields) {
  InFields("RewardedSeconds", RewardedSeconds);
  InFields("InterstitialSeconds", InterstitialSeconds);
  InFields("CooldownSeconds", CooldownSeconds);
  InFields("Banner", Banner);
  InFields("Card", Card);
  InFields("RewardControls", RewardControls);
  InFields("Progress", Progress);
  InFields("Countdown", Countdown);
  // Lets the template's controls end the card by name, with no reward earned.
  InFields.Method("CloseEarly", [this] { Close(false); });
}

void LocalAdvertising::OnCreate() {
  Advertising::OnCreate();
  CooldownStart = Clock::Get().UnscaledTime();
}

void LocalAdvertising::ShowBanner(EBannerPosition InPosition) {
  if (Banner) {
    Banner->SetAnchor(InPosition == EBannerPosition::TopCenter ? EAnchor::FillTop : EAnchor::FillBottom);
    Banner->Object().SetActive(true);
  }
  // Raised only when the banner goes from hidden to shown, not when a visible one is moved.
  if (!std::exchange(bBannerShown, true)) EventOnAdShown.Raise(EAdKind::Banner);
}

void LocalAdvertising::HideBanner() {
  bBannerShown = false;
  if (Banner) Banner->Object().SetActive(false);
}

EAdResult LocalAdvertising::ShowInterstitial(SceneObject& InRequester, Handler<bool> InOnClosed,
                                             std::string_view InPlacement) {
  if (!CanOpen()) return EAdResult::Error;
  if (!IsInterstitialLoaded()) return EAdResult::NotLoaded;
  // Refused while less than the full cooldown has passed: with 180 seconds, 179.9 is too early and
  // 180 is enough.
  if (Clock::Get().UnscaledTime() - CooldownStart < CooldownSeconds) return EAdResult::CoolingDown;
  Open(EAdKind::Interstitial, InRequester, InOnClosed, InPlacement);
  return EAdResult::Ok;
}

bool LocalAdvertising::ShowRewardedWithSubstitution(SceneObject& InRequester, Handler<bool> InOnResult,
                                                    std::string_view InPlacement) {
  // No cooldown applies here, though this card restarts it for interstitials when it ends.
  if (!CanOpen() || !bReady || !(bRewardedLoaded || bInterstitialLoaded)) return false;
  // A substitute interstitial that runs to its end also reports true, so it earns the reward.
  Open(bRewardedLoaded ? EAdKind::Rewarded : EAdKind::Interstitial, InRequester, InOnResult, InPlacement);
  return true;
}

void LocalAdvertising::Open(EAdKind InKind, SceneObject& InRequester, Handler<bool> InCallback,
                            std::string_view InPlacement) {
  const bool bRewarded = InKind == EAdKind::Rewarded;
  // Elapsed is left at its default of 0.
  Showing = Request{&InRequester, InCallback, bRewarded ? RewardedSeconds : InterstitialSeconds};
  Placement = InPlacement;
  Clock::Get().bHeld = true;

  if (RewardControls) RewardControls->SetActive(bRewarded);
  if (Card) Card->SetActive(true);
  ShowProgress();
  EventOnAdShown.Raise(InKind);
}

void LocalAdvertising::OnUpdate(float InDeltaTime) {
  if (!Showing) return;
  // Unscaled time, not InDeltaTime, because Open holds the clock while the card is up.
  Showing->Elapsed += Clock::Get().UnscaledDelta();
  ShowProgress();
  if (Showing->Elapsed >= Showing->Length) Close(true);
}

void LocalAdvertising::ShowProgress() {
  const float left = std::max(0.f, Showing->Length - Showing->Elapsed);
  if (Progress) Progress->SetValue(Showing->Elapsed / Showing->Length);
  // Rounded up, so 2.2 seconds left reads "3" and "0" appears only at the end. The last frame may
  // overshoot, hence the floor at zero above.
  if (Countdown) Countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
}

void LocalAdvertising::Close(bool bSuccess) {
  if (!Showing) return;
  // Copied because TakeDown clears the request. Taking the card down first leaves the callback a
  // running clock and lets it open another card.
  const Request request = *Showing;
  TakeDown();
  // The requester may have been destroyed while the card was up; nobody is told then.
  if (request.Requester) request.Callback(bSuccess);
}

// The service is disabled only as the game ends, when nobody should hear an outcome.
void LocalAdvertising::OnDisable() {
  // Even without a callback the clock must be let go, or it would stay held.
  if (Showing) TakeDown();
}

void LocalAdvertising::TakeDown() {
  Showing.reset();
  CooldownStart = Clock::Get().UnscaledTime();
  Clock::Get().bHeld = false;
  if (Card) Card->SetActive(false);
}

}  // namespace host
