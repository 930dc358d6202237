/*
 * Builds the roster's entries on the first visit, keeps them by unit id and redraws them when an
 * item changes or the panel is shown. BeginPlay and EndPlay frame a visit and pair up the event
 * subscriptions. A click on an entry comes back through OnUnitEntryClick, which switches the
 * lobby's active unit and closes the panel.
 */
#include "ui/lobby/ui_user_units.h"

#include "combat/units/unit_data.h"
#include "framework/behaviours/click_listener.h"
#include "framework/core/extension_methods.h"
#include "framework/inventory/item.h"
#include "framework/ui/ui_show_hide_element.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/scene/assets.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "shell/config/configs.h"
#include "shell/config/units_config.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"
#include "ui/lobby/ui_lobby.h"
#include "ui/lobby/ui_unit_entry.h"
#include "ui/ui_game.h"

void UIUserUnits::Describe(host::Fields& InFields) {
  InFields.Required("InnerShowHide", InnerShowHide);
  InFields.Required("EntryPrefab", EntryPrefab);
  host::CheckTemplateAddress(InFields, EntryPrefab);
  InFields.Required("EntriesParent", EntriesParent);
  InFields.Required("CloseButton", CloseButton);
  InFields.Required("CloseClickListener", CloseClickListener);
}

void UIUserUnits::BeginPlay() {
  if (Entries) {
    // Entries from an earlier visit are kept, so only the subscriptions have to be renewed.
    ToggleSubsToInvItems(true);
  } else {
    // Runs on after BeginPlay returns and subscribes by itself at its end. CloseButton is bound
    // below without waiting, so the panel can be closed during the build.
    InitEntries();
  }
  CloseButton->EventOnClick.Add(this, &UIUserUnits::ClosePanel);
}

void UIUserUnits::EndPlay() {
  ToggleSubsToInvItems(false);
  // Undoes the Add in BeginPlay, so that handlers do not carry over from one visit to the next.
  CloseButton->EventOnClick.Remove(this, &UIUserUnits::ClosePanel);
}

void UIUserUnits::ToggleSubsToInvItems(bool bSubs) {
  UserController* profile = TheGameMode::Profile();
  if (!profile) return;
  profile->EventOnItemChange.Toggle(bSubs, this, &UIUserUnits::UserOnEventOnItemChange);
  CloseClickListener->EventOnClick.Toggle(bSubs, this, &UIUserUnits::ClosePanel);
}

host::Task UIUserUnits::InitEntries() {
  // Created before the first await, so the map already exists, still incomplete, while entries
  // load.
  Entries.emplace();
  for (const UnitData& unit : Configs::I().Units->Data) {
    // Only units whose UID starts with P_ are listed. A failed load ends the build, as the other
    // entries use the same template address.
    if (unit.UID.starts_with("P_") && !co_await NewUnitEntry(&unit)) co_return;
  }
  ToggleSubsToInvItems(true);
}

// InData is read after the await, so it must outlive the load, as the config's own units do for
// InitEntries.
host::TaskOf<bool> UIUserUnits::NewUnitEntry(const UnitData* InData) {
  host::SceneObject* object = co_await host::Instantiate(EntryPrefab, EntriesParent);
  if (!object) co_return false;
  if (auto* entry = object->GetComponent<UIUnitEntry>()) {
    RefreshEntry(*entry, *InData);
    (*Entries)[InData->UID] = entry;
  } else {
    // A template without the component costs only this entry: the copy is destroyed, and true is
    // still returned so that the build goes on.
    host::LogError("There is no UIUnitEntry Component on the object!");
    ExtensionMethods::CustomDestroy(object);
  }
  co_return true;
}

void UIUserUnits::RefreshEntry(UIUnitEntry& InEntry, const UnitData& InData) {
  InEntry.Refresh(InData, {this, &UIUserUnits::OnUnitEntryClick});
}

void UIUserUnits::Refresh(const Item& InUnit) {
  // Items that are not units, and changes that come before the map exists, end here with no data.
  const UnitData* data = QUAXStatics::IsUnit(InUnit) && Entries ? Configs::I().Units->Get(InUnit.UID) : nullptr;
  if (!data) return;
  if (const host::Ref<UIUnitEntry>* entry = host::FindIn(*Entries, InUnit.UID)) {
    RefreshEntry(**entry, *data);
  } else {
    NewUnitEntry(data);
  }
}

void UIUserUnits::Show() {
  if (Entries) {
    // Ownership and the active unit may have changed since the last showing, so each entry is
    // redrawn before the panel appears.
    for (const auto& [id, entry] : *Entries) RefreshEntry(*entry, *Configs::I().Units->Get(id));
  }
  Object().SetActive(true);
  InnerShowHide->Show(true);
}

void UIUserUnits::Hide() {
  InnerShowHide->Hide(false);
  Object().SetActive(false);
}

void UIUserUnits::OnUnitEntryClick(const std::string& InUnitID) {
  LobbyGameStateController* lobby = TheGameMode::InLobby();
  // Entries of locked units are clickable too; such a click does nothing and leaves the panel
  // open.
  if (!lobby || !QUAXStatics::UserHasUnit(InUnitID)) return;
  lobby->SwitchActiveUnitVisual(InUnitID);
  Hide();
}

void UIUserUnitsButton::OnEnableRoutine() {
  // The base routine runs first, before the session check may disable the object.
  UIButtonClick::OnEnableRoutine();
  QUAXStatics::DisableIfFirstSession(&Object());
}

void UIUserUnitsButton::OnButtonClick() {
  if (UIGame* screens = TheGameMode::Screens()) screens->Lobby->ToggleUserUnitsPanel(true);
}
