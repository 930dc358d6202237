/*
 * Holds references to the row's upgrade buttons; the list is empty until OnCreate has filled it.
 */
#pragma once

#include <vector>

#include "host/core/ref.h"
#include "ui/lobby/ui_disable_if_first_session.h"

class UILobbyUpgradeButton;

/// The row of upgrade buttons.
class UILobbyUpgrades : public UIDisableIfFirstSession {
 public:
  std::vector<host::Ref<UILobbyUpgradeButton>> Buttons;

 private:
  void OnCreate() override;
};
