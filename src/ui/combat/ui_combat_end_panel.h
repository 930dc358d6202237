#pragma once

#include <vector>

#include "framework/inventory/item.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

namespace host {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace host

struct CombatResultData;
class UIShowHideElement;

/// The run's result and its pay, which a video multiplies. Either button leads to the lobby.
class UICombatEndPanel : public host::Behaviour {
 public:
  host::Ref<UIShowHideElement> InnerPanel;
  host::Ref<host::Text> ResultTitle;
  /// The ribbon under the title, and its sprite for each result in the order EXIT, WIN, LOSE.
  host::Ref<host::Image> TitleRibbon;
  std::vector<const host::Sprite*> TitleRibbons;
  host::Ref<host::Button> ContinueButton;
  host::Ref<host::Button> AdButton;
  host::Ref<host::Text> RewardAmount;
  float RewardMultiplier = 3;
  host::Ref<host::Text> ADRewardAmount;
  host::Ref<host::Text> KillsCounter;
  host::Ref<host::Text> TimerText;
  host::Ref<host::Text> StagePercent;

  void Describe(host::Fields& InFields) override;

  void Show(const CombatResultData& InData);
  void Hide();

 private:
  void OnCreate() override;

  static Item InitSoftReward(const CombatResultData& InData);
  void TitleRoutine(const CombatResultData& InData);
  void StatsRoutine(const CombatResultData& InData);
  void ButtonsRoutine();
  int SoftRewardTimes(float InFactor) const {
    return host::RoundToInt(InFactor * static_cast<float>(OriginalSoftReward.Amount));
  }

  void OnAdsClick();
  void OnADResult(bool bResult);
  void OnCloseClick();

  Item OriginalSoftReward;
};
