/*
 * Shows and hides the settings panel by switching its whole object on and off. The settings button
 * opens it through the lobby, and the close button hides it directly.
 */
#include "ui/settings/ui_lobby_settings_panel.h"

#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "shell/the_game_mode.h"
#include "ui/lobby/ui_lobby.h"
#include "ui/ui_game.h"

void UILobbySettingsPanel::Describe(host::Fields& InFields) { InFields.Required("CloseButton", CloseButton); }

void UILobbySettingsPanel::OnCreate() { CloseButton->EventOnClick.Add(this, &UILobbySettingsPanel::OnCloseClick); }

void UILobbySettingsPanel::Show() { Object().SetActive(true); }

void UILobbySettingsPanel::Hide() { Object().SetActive(false); }

void UISettingsButton::OnButtonClick() {
  // Without screens the click does nothing.
  if (UIGame* screens = TheGameMode::Screens()) screens->Lobby->ToggleSettingsPanel(true);
}
