/*
 * Runs an endless loop that shows an interstitial in the lobby once the countdown has run out and
 * an advertisement is loaded. A dismissed or failed interstitial, or any other advertisement
 * except a banner, starts the countdown again.
 */
#include "shell/startup/inters_counter.h"

#include "host/core/clock.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"
#include "shell/startup/game_instance.h"
#include "shell/the_game_mode.h"

void IntersCounter::Init(int InSecondsBetweenInters) {
  LastInterShown = host::Clock::Get().Time();
  SecondsBetween = TimeForInter = InSecondsBetweenInters;
  if (host::Advertising* ads = host::Advertising::Find()) ads->EventOnAdShown.Add(this, &IntersCounter::OnSomeAdShown);
  SetEnabled(true);
  Tick();
}

host::Routine IntersCounter::Tick() {
  while (true) {
    if (IsInterstitialDue()) {
      // Must be set before the call: a failed show clears it through RestartCountdown. Set
      // afterwards, it would stay true and block later interstitials.
      bShowingAd = true;
      ShowInterstitial();
    }
    co_await host::Delay(1);
  }
}

bool IntersCounter::IsInterstitialDue() const {
  const host::Advertising* ads = host::Advertising::Find();
  return host::Clock::Get().Time() > TimeForInter && !bShowingAd && IntersAllowedToShow() && TheGameMode::InLobby() &&
         ads && ads->IsInterstitialLoaded();
}

bool IntersCounter::IntersAllowedToShow() const {
  return GameInstance::Exist() && QUAXStatics::UserStat(Constants::UserStats::TotalCombats) > 0 &&
         host::Clock::Get().Time() - LastInterShown > SecondsBetween;
}

void IntersCounter::ShowInterstitial() {
  host::Advertising* ads = host::Advertising::Find();
  if (!ads || ads->ShowInterstitial(Object(), {this, &IntersCounter::OnAdDismissed}, "inter") != host::EAdResult::Ok)
    RestartCountdown();
}

void IntersCounter::RestartCountdown() {
  bShowingAd = false;
  LastInterShown = host::Clock::Get().Time();
  // With 60 seconds between and a restart at 125.7, this gives 185. IntersAllowedToShow compares
  // with the unrounded time, so the next one waits until after 185.7.
  TimeForInter = SecondsBetween + host::FloorToInt(LastInterShown);
}

void IntersCounter::OnSomeAdShown(host::EAdKind InKind) {
  if (IsEnabled() && InKind != host::EAdKind::Banner) RestartCountdown();
}
