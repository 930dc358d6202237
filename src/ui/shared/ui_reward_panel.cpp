/*
 * Shows a received item and tells the caller when it is dismissed. Show keeps the callback,
 * colours and fills the counter, then activates the panel; a click on the button leads to Hide,
 * which deactivates it and runs the callback. One callback is held at a time, so a second Show
 * before Hide replaces the first.
 */
#include "ui/shared/ui_reward_panel.h"

#include "framework/core/extension_methods.h"
#include "framework/inventory/item.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "host/widgets/text.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"
#include "ui/shared/toggle_elements.h"
#include "ui/shared/ui_item_counter.h"

void UIRewardPanel::Describe(host::Fields& InFields) {
  InFields.Required("ItemCounter", ItemCounter);
  InFields.Required("OkButton", OkButton);
  InFields("ItemsCounterColors", ItemsCounterColors);
  InFields("Elements", Elements);
}

void UIRewardPanel::OnCreate() { OkButton->EventOnClick.Add(this, &UIRewardPanel::OnOKClick); }

void UIRewardPanel::Show(const Item& InReward, host::Handler<> InOnCloseCallback) {
  OnCloseCallback = InOnCloseCallback;
  SetItemsAmountColor(InReward.Type);
  ItemCounter->Refresh(InReward);
  QUAXStatics::DODefaultPunchScale(ItemCounter->Object());
  ToggleElements(Elements, true);
  Object().SetActive(true);
}

void UIRewardPanel::Hide() {
  ToggleElements(Elements, false);
  Object().SetActive(false);
  // Comes last, so the panel is already inactive when the caller reacts.
  OnCloseCallback();
}

void UIRewardPanel::SetItemsAmountColor(std::string_view InItemType) {
  const int index = InItemType == Constants::Inventory::Type_Ability ? 1
                    : InItemType == Constants::Inventory::Type_Unit  ? 2
                                                                     : 0;
  const host::Color color = ExtensionMethods::GetSafe(ItemsCounterColors, index);
  // An all-zero colour counts as unset. The text then keeps the colour it had, perhaps from the
  // previous reward.
  if (!host::IsZero(color.AsVector())) ItemCounter->TitleText->Color = color;
}
