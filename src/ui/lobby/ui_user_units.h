#pragma once

#include <optional>
#include <string>

#include "framework/ui/ui_button_click.h"
#include "host/core/containers.h"
#include "host/scene/behaviour.h"

namespace host {
class Button;
}

class ClickListener;
struct Item;
class UIShowHideElement;
class UIUnitEntry;
struct UnitData;

/// The roster: every hero, of which an owned one can be chosen for the next run.
class UIUserUnits : public host::Behaviour {
 public:
  host::Ref<UIShowHideElement> InnerShowHide;
  /// The address of an entry's template.
  std::string EntryPrefab;
  host::Ref<host::SceneObject> EntriesParent;
  host::Ref<host::Button> CloseButton;
  /// The area around the panel.
  host::Ref<ClickListener> CloseClickListener;

  /// By unit id; none until the first visit starts to build them.
  std::optional<host::Map<std::string, host::Ref<UIUnitEntry>>> Entries;

  void Describe(host::Fields& InFields) override;

  void BeginPlay();
  void EndPlay();
  void Show();
  void Hide();
  void ClosePanel() { Hide(); }
  /// Shows a unit item's change, with a new entry if need be.
  void Refresh(const Item& InUnit);

 private:
  host::Task InitEntries();
  /// Gives false when the template could not be loaded.
  host::TaskOf<bool> NewUnitEntry(const UnitData* InData);
  void RefreshEntry(UIUnitEntry& InEntry, const UnitData& InData);

  void ToggleSubsToInvItems(bool bSubs);
  void UserOnEventOnItemChange(const Item& InCurrent, int InDelta, bool bInstant) { Refresh(InCurrent); }
  void OnUnitEntryClick(const std::string& InUnitID);
};

/// Opens the roster, once the player has started a run.
class UIUserUnitsButton : public UIButtonClick {
 private:
  void OnEnableRoutine() override;
  void OnButtonClick() override;
};
