/*
 * Opens and closes the lobby screen and passes requests on to its panels. BeginPlay and EndPlay
 * mirror each other for the unit panel and the default elements, while the coin counter is decided
 * only on opening.
 */
#include "ui/lobby/ui_lobby.h"

#include "framework/inventory/item.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"
#include "ui/lobby/ui_offline_income.h"
#include "ui/lobby/ui_user_units.h"
#include "ui/settings/ui_lobby_settings_panel.h"
#include "ui/shared/toggle_elements.h"
#include "ui/shared/ui_item_counter.h"

void UILobby::Describe(host::Fields& InFields) {
  InFields("LobbyDefaultElements", LobbyDefaultElements);
  InFields.Required("SoftResCounter", SoftResCounter);
  InFields.Required("UserUnits", UserUnits);
  InFields.Required("OfflineIncome", OfflineIncome);
  InFields.Required("Settings", Settings);
  // The two bound methods each go one way only: this one opens the unit panel, the next closes the
  // settings.
  InFields.Method("OpenUserUnitsPanel", [this] { ToggleUserUnitsPanel(true); });
  InFields.Method("CloseSettingsPanel", [this] { ToggleSettingsPanel(false); });
}

void UILobby::BeginPlay() {
  // The coin counter stays hidden while the profile counts no combats, and appears from the first
  // one on.
  SoftResCounter->Object().SetActive(QUAXStatics::UserStat(Constants::UserStats::TotalCombats) > 0);
  UserUnits->BeginPlay();
  ToggleElements(LobbyDefaultElements, true);
}

void UILobby::EndPlay() {
  UserUnits->EndPlay();
  ToggleElements(LobbyDefaultElements, false);
}

void UILobby::ShowOfflineIncomePanel(const Item& InItem, int InSeconds) { OfflineIncome->Show(InItem, InSeconds); }

void UILobby::ToggleUserUnitsPanel(bool bShow) { bShow ? UserUnits->Show() : UserUnits->Hide(); }

void UILobby::ToggleSettingsPanel(bool bShow) { bShow ? Settings->Show() : Settings->Hide(); }

// Returns the object of the counter's icon, not that of the whole counter.
host::SceneObject* UILobby::GetSoftResCounterTransform() const { return &SoftResCounter->IconT(); }
