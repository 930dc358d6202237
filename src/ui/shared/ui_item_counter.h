/*
 * Shows an item on behalf of the panels that hold it. Text and icon can be refreshed together or
 * apart, and each way of setting the text ends in the string_view overload.
 */
#pragma once

#include <string>
#include <string_view>

#include "host/scene/behaviour.h"
#include "ui/shared/item_icon.h"

namespace host {
class Image;
class Text;
}  // namespace host

struct Item;

/// An item's icon, with its amount or its title.
class UIItemCounter : public host::Behaviour {
 public:
  host::Ref<host::Text> TitleText;
  host::Ref<host::Image> Icon;

  void Describe(host::Fields& InFields) override;

  void Refresh(const Item& InItem);
  void RefreshAmount(const Item& InItem);
  // The temporary string outlives the call, so the view stays valid inside it.
  void RefreshTitle(int InNewAmount) { RefreshTitle(std::to_string(InNewAmount)); }
  void RefreshTitle(std::string_view InNewTitle);
  void RefreshIcon(const Item& InItem);
  static std::string GetItemTitle(const Item& InItem);

  host::SceneObject& IconT() const;

 private:
  ItemIcon AddressableSprite;
};
