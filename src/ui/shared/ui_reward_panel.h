#pragma once

#include <string_view>
#include <vector>

#include "host/core/event.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

namespace host {
class Button;
}

struct Item;
class UIItemCounter;
class UIShowHideElement;

/// Presents one item that the player has just received.
class UIRewardPanel : public host::Behaviour {
 public:
  host::Ref<UIItemCounter> ItemCounter;
  host::Ref<host::Button> OkButton;
  /// Of the title: for a resource or anything else, an ability, a unit.
  std::vector<host::Color> ItemsCounterColors;
  std::vector<host::Ref<UIShowHideElement>> Elements;

  void Describe(host::Fields& InFields) override;

  void Show(const Item& InReward, host::Handler<> InOnCloseCallback);
  void Hide();
  void SetItemsAmountColor(std::string_view InItemType);

 private:
  void OnCreate() override;
  void OnOKClick() { Hide(); }

  host::Handler<> OnCloseCallback;
};
