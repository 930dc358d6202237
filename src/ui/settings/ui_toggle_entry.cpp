/*
 * Reads a stored on/off state at each showing, and on a click flips, saves and draws it before
 * telling the listeners. Showing the switch raises no event.
 */
#include "ui/settings/ui_toggle_entry.h"

#include "framework/core/extension_methods.h"
#include "framework/persistence/persistence.h"
#include "host/core/fields.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/sprite.h"

void UIToggleEntry::Describe(host::Fields& InFields) {
  InFields.Required("ToggleButton", ToggleButton);
  InFields.Required("Background", Background);
  InFields.Required("Icon", Icon);
  InFields("OnOffIconColors", OnOffIconColors);
  InFields("OnOffBackgrounds", OnOffBackgrounds);
  InFields.Required("ToggleSaveKey", ToggleSaveKey);
}

void UIToggleEntry::OnStart() { ToggleButton->EventOnClick.Add(this, &UIToggleEntry::OnToggleClick); }

// At every showing, since the other screen has a switch for the same key.
void UIToggleEntry::OnEnable() {
  // A key with no saved value falls back to 0, which means off.
  bOn = Persistence::GetEncrypted(ToggleSaveKey, 0) != 0;
  RefreshStateVisual();
}

void UIToggleEntry::RefreshStateVisual() {
  Background->Sprite = ExtensionMethods::GetSafe(OnOffBackgrounds, bOn ? 0 : 1);
  Icon->Color = ExtensionMethods::GetSafe(OnOffIconColors, bOn ? 0 : 1);
}

void UIToggleEntry::OnToggleClick() {
  bOn = !bOn;
  // Saved before the event is raised, so that a listener that reads the store finds the new state.
  Persistence::SaveEncrypted(ToggleSaveKey, bOn ? 1 : 0);
  RefreshStateVisual();
  EventOnToggleSwitch.Raise(bOn);
}
