/*
 * Shows one unit as active, owned or locked, and reports a click with the unit's id. Refresh
 * redraws everything from the unit data and the profile, so it has to be called again when either
 * changes.
 */
#include "ui/lobby/ui_unit_entry.h"

#include "combat/units/unit_data.h"
#include "framework/core/extension_methods.h"
#include "framework/inventory/item.h"
#include "framework/locale/locale.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/text.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"

void UIUnitEntry::Describe(host::Fields& InFields) {
  InFields.Required("BG", BG);
  InFields("BGColors", BGColors);
  InFields.Required("WhiteSquare", WhiteSquare);
  InFields.Required("UnitIcon", UnitIcon);
  InFields("UnitColors", UnitColors);
  InFields.Required("UnitTitle", UnitTitle);
}

void UIUnitEntry::OnCreate() {
  // Subscribed once here, while Refresh only swaps ClickCallback, so repeated refreshes do not
  // pile up handlers.
  if (auto* button = Object().GetComponent<host::Button>()) button->EventOnClick.Add(this, &UIUnitEntry::OnClick);
}

void UIUnitEntry::Refresh(const UnitData& InData, host::Handler<const std::string&> InClickCallback) {
  ClickCallback = InClickCallback;
  const bool bOwned = QUAXStatics::UserHasUnit(InData.UID);
  // The profile is dereferenced only for an owned unit, since && stops at the first false.
  const bool bActive = bOwned && TheGameMode::Profile()->ActiveUnitID() == InData.UID;
  WhiteSquare->SetActive(bOwned);
  Object().SetLocalScale(bActive ? 1.15f : 1);

  // Index into both colour lists: 0 for active, 1 for owned but not active, 2 for not owned.
  const int look = bActive ? 0 : bOwned ? 1 : 2;
  BG->Color = ExtensionMethods::GetSafe(BGColors, look);
  UnitIcon->Color = ExtensionMethods::GetSafe(UnitColors, look);
  // Set before the title and the icon, which are built from it: a UID of P_1 gives the text key
  // SID_UNIT_TITLE_P_1.
  UnitID = InData.UID;
  UnitTitle->SetText(Locale::GetText("SID_UNIT_TITLE_" + UnitID));
  RefreshUnitIcon({Constants::Inventory::Type_Unit, UnitID, 1});
}

void UIUnitEntry::RefreshUnitIcon(const Item& InItem) { LoadedSprite.Load(*UnitIcon, InItem); }
