#pragma once

#include <optional>
#include <string>

#include "host/services/advertising.h"

namespace host {

class Rect;
class Slider;
class Text;

/// Advertising that never leaves the machine: a card that takes every touch while the game waits, and a strip with the
/// game's name. `ui/advertising.json` is its template; without those widgets it keeps the same times and shows nothing.
class LocalAdvertising : public Advertising {
 public:
  float RewardedSeconds = 3;
  float InterstitialSeconds = 1;
  /// Real time, counted from the launch and from the end of each card.
  int CooldownSeconds = 180;
  Ref<Rect> Banner;
  Ref<SceneObject> Card;
  /// What the card has only while a reward can be earned or given up.
  Ref<SceneObject> RewardControls;
  Ref<Slider> Progress;
  Ref<Text> Countdown;

  /// What a network would decide. With `Close`, these bring about any outcome.
  bool bReady = true;
  bool bInterstitialLoaded = true;
  bool bRewardedLoaded = true;

  void Describe(Fields& InFields) override;

  bool IsReady() const override { return bReady; }
  int GetInterstitialCooldown() const override { return CooldownSeconds; }
  bool IsInterstitialLoaded() const override { return bReady && bInterstitialLoaded; }
  void ShowBanner(EBannerPosition InPosition) override;
  void HideBanner() override;
  EAdResult ShowInterstitial(SceneObject& InRequester, Handler<bool> InOnClosed, std::string_view InPlacement) override;
  bool ShowRewardedWithSubstitution(SceneObject& InRequester, Handler<bool> InOnResult,
                                    std::string_view InPlacement) override;

  bool IsBannerShown() const { return bBannerShown; }
  bool IsShowing() const { return Showing.has_value(); }
  /// Of the card that is up, or was last.
  const std::string& GetPlacement() const { return Placement; }
  /// Takes the card down now, with that outcome.
  void Close(bool bSuccess);

 private:
  struct Request {
    Ref<SceneObject> Requester;
    Handler<bool> Callback;
    float Length = 0;
    float Elapsed = 0;
  };

  void OnCreate() override;
  void OnUpdate(float InDeltaTime) override;
  void OnDisable() override;

  bool CanOpen() const { return !Showing && IsActiveAndEnabled(); }
  void Open(EAdKind InKind, SceneObject& InRequester, Handler<bool> InCallback, std::string_view InPlacement);
  void ShowProgress();
  void TakeDown();

  std::optional<Request> Showing;
  std::string Placement;
  double CooldownStart = 0;
  bool bBannerShown = false;
};

}  // namespace host
