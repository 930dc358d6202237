/*
 * Fills one text and one icon from an item. Refresh sets both and lets GetItemTitle choose the
 * words, while RefreshAmount leaves the icon alone and writes the number whatever the item's type.
 */
#include "ui/shared/ui_item_counter.h"

#include "framework/core/extension_methods.h"
#include "framework/inventory/item.h"
#include "framework/locale/locale.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/image.h"
#include "host/widgets/text.h"
#include "shell/quax_statics.h"

void UIItemCounter::Describe(host::Fields& InFields) {
  InFields.Required("TitleText", TitleText);
  InFields.Required("Icon", Icon);
}

void UIItemCounter::Refresh(const Item& InItem) {
  RefreshTitle(GetItemTitle(InItem));
  RefreshIcon(InItem);
}

void UIItemCounter::RefreshAmount(const Item& InItem) { RefreshTitle(InItem.Amount); }

void UIItemCounter::RefreshTitle(std::string_view InNewTitle) { TitleText->SetText(InNewTitle); }

void UIItemCounter::RefreshIcon(const Item& InItem) {
  // The suffix picks the icon variant: resources pass "_BIG", other items an empty one.
  AddressableSprite.Load(*Icon, InItem, ExtensionMethods::IsResource(InItem) ? "_BIG" : "");
}

std::string UIItemCounter::GetItemTitle(const Item& InItem) {
  // Units and abilities show a localised name in place of their amount. A unit with UID "X" looks
  // up "SID_UNIT_TITLE_X".
  if (QUAXStatics::IsUnit(InItem)) return Locale::GetText("SID_UNIT_TITLE_" + InItem.UID);
  if (QUAXStatics::IsAbility(InItem)) return Locale::GetText("SID_TITLE_" + InItem.UID);
  return std::to_string(InItem.Amount);
}

host::SceneObject& UIItemCounter::IconT() const { return Icon->Object(); }
