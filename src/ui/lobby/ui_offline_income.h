#pragma once

#include "framework/inventory/item.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

namespace host {
class Button;
class Text;
}  // namespace host

class UIShowHideElement;

/// Hands over what was earned while the player was away, or several times that for a video.
class UIOfflineIncome : public host::Behaviour {
 public:
  /// What a video pays in all, as a multiple of the income.
  static constexpr int VideoMultiple = 5;

  host::Ref<UIShowHideElement> InnerPanel;
  host::Ref<host::Text> OfflineTimer;
  host::Ref<host::Text> IncomeAmount;
  host::Ref<host::Text> ADIncomeAmount;
  host::Ref<host::Button> ADButton;
  host::Ref<host::Button> OKButton;

  void Describe(host::Fields& InFields) override;

  /// Adds to an offer that is still open.
  void Show(const Item& InItem, int InSeconds);
  void Hide();

 private:
  void OnCreate() override;

  int VideoAmount() const { return host::RoundToInt(static_cast<double>(OfflineIncome.Amount) * VideoMultiple); }
  void Pay(int InAmount);
  void OnOKClick() { Pay(OfflineIncome.Amount); }
  void OnADClick();
  void OnADResult(bool bResult);

  Item OfflineIncome;
  double SecondsAway = 0;
};
