#pragma once

#include "framework/ui/panels/popup_panel.h"

/// The panel that asks the player to rate the game.
class UIRateUs : public PopupPanel {
 public:
  using Listener = host::Handler<>;

  host::Ref<host::Button> YesButton;
  host::Ref<host::Button> NoButton;

  void Describe(host::Fields& InFields) override;

  /// Binds the buttons and shows the panel, or unbinds them and closes it.
  void Toggle(bool bShow, Listener InYesCallback = {}, Listener InNoCallback = {}, Listener InCloseCallback = {});
  void ToggleListeners(bool bOn, Listener InYesCallback = {}, Listener InNoCallback = {},
                       Listener InCloseCallback = {});

  static void AddClickListener(host::Button* InButton, const Listener& InListener);
  static void RemoveClickListener(host::Button* InButton, const Listener& InListener);

 private:
  Listener CurrentYesCallback;
  Listener CurrentNoCallback;
  Listener CurrentCloseCallback;
};
