#pragma once

#include <string>
#include <vector>

#include "framework/inventory/item.h"
#include "framework/ui/ui_button_click.h"
#include "host/core/math.h"
#include "host/core/ref.h"
#include "shell/config/lobby_upgrades_config.h"

namespace host {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace host

class UIItemCounter;

/// Sells the next level of a permanent upgrade: for coins, or for a video when they do not suffice.
class UILobbyUpgradeButton : public UIButtonClick {
 public:
  /// Each list has the look for a price that can be paid, then for one that cannot.
  host::Ref<host::Image> BGImage;
  std::vector<const host::Sprite*> BGImages;
  host::Ref<host::Image> CostBG;
  std::vector<const host::Sprite*> CostBGs;
  host::Ref<host::Text> TitleAndLevel;
  std::vector<host::Color> TitleColors;
  host::Color LevelColor = host::Color::White();
  Item UpItem;
  host::Ref<host::Text> CurrentValue;
  std::string ValuePostfix;
  host::Ref<UIItemCounter> Cost;
  /// The video marker.
  host::Ref<host::SceneObject> AdsObj;

  void Describe(host::Fields& InFields) override;

  void Refresh();
  /// Zeros for an upgrade that the profile or the table lacks.
  LobbyUpgradesConfig::ValueCost GetValueCost() const;

 private:
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnButtonClick() override;

  const Item* OwnedUpgrade() const;
  void InitTitleAndLevel(bool bHasRes);
  void RefreshCostBG(bool bHasRes);
  bool Buy(bool bFree);
  void OnADResult(bool bResult);
  void ToggleSubsToInv(bool bSubs);
  void UserOnEventOnItemChange(const Item& InCurrent, int InDelta, bool bInstant);
};
