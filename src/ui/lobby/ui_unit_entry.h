#pragma once

#include <string>
#include <vector>

#include "host/core/event.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"
#include "ui/shared/item_icon.h"

namespace host {
class Image;
class Text;
}  // namespace host

struct Item;
struct UnitData;

/// One hero of the roster.
class UIUnitEntry : public host::Behaviour {
 public:
  /// Each list has the colour for the active hero, an owned one and a locked one.
  host::Ref<host::Image> BG;
  std::vector<host::Color> BGColors;
  /// Shown for a hero that is owned.
  host::Ref<host::SceneObject> WhiteSquare;
  host::Ref<host::Image> UnitIcon;
  std::vector<host::Color> UnitColors;
  host::Ref<host::Text> UnitTitle;

  std::string UnitID;

  void Describe(host::Fields& InFields) override;

  void Refresh(const UnitData& InData, host::Handler<const std::string&> InClickCallback);

 private:
  void OnCreate() override;
  void OnClick() { ClickCallback(UnitID); }
  void RefreshUnitIcon(const Item& InItem);

  ItemIcon LoadedSprite;
  host::Handler<const std::string&> ClickCallback;
};
