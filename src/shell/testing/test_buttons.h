#pragma once

#include "framework/inventory/item.h"
#include "framework/ui/ui_button_click.h"

// Buttons for trying things by hand. The game shows them only with --debug.

/// Grants an item, in the lobby.
class TEMP_ADD_Item : public UIButtonClick {
 public:
  Item AddMe;

  void Describe(host::Fields& InFields) override;

 private:
  void OnButtonClick() override;
};

/// Opens the bonus chest on three fixed abilities.
class TEMP_SHOW_BONUS_ABILITIES : public UIButtonClick {
 private:
  void OnButtonClick() override;
};

/// Shows an item in the reward panel.
class TEMP_TEST_BUTTON : public UIButtonClick {
 public:
  Item ForItem;

  void Describe(host::Fields& InFields) override;

 private:
  void OnButtonClick() override;
};
