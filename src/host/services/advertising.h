#pragma once

#include <string_view>

#include "host/core/event.h"
#include "host/scene/behaviour.h"

namespace host {

enum class EAdKind { Banner, Interstitial, Rewarded };
enum class EBannerPosition { BottomCenter, TopCenter };
/// Only after `Ok` is anything shown, and the close callback called.
enum class EAdResult { Ok, NotLoaded, CoolingDown, Error };

/// The advertising service: a component that the loading scene carries, on an object that outlives scene loads. A
/// callback comes in a later frame, and is dropped when its requester has been destroyed by then.
class Advertising : public Behaviour {
 public:
  Event<EAdKind> EventOnAdShown;

  /// Null when the game has none.
  static Advertising* Find() { return Current; }

  virtual bool IsReady() const = 0;
  /// The least time between two interstitials, in seconds.
  virtual int GetInterstitialCooldown() const = 0;
  virtual bool IsInterstitialLoaded() const = 0;

  virtual void ShowBanner(EBannerPosition InPosition) = 0;
  virtual void HideBanner() = 0;
  /// The callback is told whether it ran to its end.
  virtual EAdResult ShowInterstitial(SceneObject& InRequester, Handler<bool> InOnClosed,
                                     std::string_view InPlacement) = 0;
  /// Shows a rewarded video or, with none loaded, an interstitial in its place. The callback is told whether the reward
  /// was earned. False when nothing is shown.
  virtual bool ShowRewardedWithSubstitution(SceneObject& InRequester, Handler<bool> InOnResult,
                                            std::string_view InPlacement) = 0;

 protected:
  void OnCreate() override;

 private:
  static inline Ref<Advertising> Current;
};

}  // namespace host
