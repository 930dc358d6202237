#pragma once

#include "host/scene/behaviour.h"
#include "host/services/advertising.h"

/// Paces the interstitials of the lobby. Its times are scaled seconds since the game began.
class IntersCounter : public host::Behaviour {
 public:
  void Init(int InSecondsBetweenInters);

  /// Never before the first run, nor soon after any other advertisement.
  bool IntersAllowedToShow() const;
  void ShowInterstitial();
  void RestartCountdown();

 private:
  host::Routine Tick();
  bool IsInterstitialDue() const;
  void OnAdDismissed(bool bSuccess) { RestartCountdown(); }
  void OnSomeAdShown(host::EAdKind InKind);

  int SecondsBetween = 60;
  int TimeForInter = 0;
  bool bShowingAd = false;
  double LastInterShown = 0;
};
