/*
 * Declares the lobby as a thin front: callers talk to this class, and it forwards to the panels it
 * refers to.
 */
#pragma once

#include <vector>

#include "host/scene/behaviour.h"

struct Item;
class UIItemCounter;
class UILobbySettingsPanel;
class UIOfflineIncome;
class UIShowHideElement;
class UIUserUnits;

/// The screen between runs.
class UILobby : public host::Behaviour {
 public:
  // Shown together by BeginPlay and hidden together by EndPlay.
  std::vector<host::Ref<UIShowHideElement>> LobbyDefaultElements;
  /// Flying coins land on its icon.
  host::Ref<UIItemCounter> SoftResCounter;
  host::Ref<UIUserUnits> UserUnits;
  host::Ref<UIOfflineIncome> OfflineIncome;
  host::Ref<UILobbySettingsPanel> Settings;

  void Describe(host::Fields& InFields) override;

  void BeginPlay();
  void EndPlay();

  // The item is what was earned, and the seconds go to the panel with it.
  void ShowOfflineIncomePanel(const Item& InItem, int InSeconds);
  void ToggleUserUnitsPanel(bool bShow);
  void ToggleSettingsPanel(bool bShow);
  host::SceneObject* GetSoftResCounterTransform() const;
};
