/*
 * Collects the upgrade buttons of its direct children into Buttons, in child order, and skips
 * children that have none.
 */
#include "ui/lobby/ui_lobby_upgrades.h"

#include "host/scene/scene_object.h"
#include "ui/lobby/ui_lobby_upgrade_button.h"

void UILobbyUpgrades::OnCreate() {
  for (const host::SceneObject* child : Object().Children()) {
    if (auto* button = child->GetComponent<UILobbyUpgradeButton>()) Buttons.emplace_back(button);
  }
}
