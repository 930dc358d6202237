/*
 * Declares the panel, which closes itself, and the button that opens it by way of the lobby.
 */
#pragma once

#include "framework/ui/ui_button_click.h"
#include "host/scene/behaviour.h"

namespace host {
class Button;
}

/// The lobby's panel of switches.
class UILobbySettingsPanel : public host::Behaviour {
 public:
  // Must be set before OnCreate, which uses it without a check.
  host::Ref<host::Button> CloseButton;

  void Describe(host::Fields& InFields) override;

  void Show();
  void Hide();

 private:
  void OnCreate() override;
  void OnCloseClick() { Hide(); }
};

/// Opens it.
class UISettingsButton : public UIButtonClick {
 private:
  void OnButtonClick() override;
};
