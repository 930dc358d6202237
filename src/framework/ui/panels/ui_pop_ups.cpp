/*
 * Shows a message by loading a new popup or reusing an old one. A new popup joins the list only
 * when its load has finished.
 */
#include "framework/ui/panels/ui_pop_ups.h"

#include <algorithm>

#include "framework/ui/panels/ui_popup_message.h"
#include "host/scene/assets.h"

namespace {

constexpr std::size_t PopupsToKeep = 3;

}  // namespace

void UIPopUps::Describe(host::Fields& InFields) {
  InFields.Required("InfoPanelRef", InfoPanelRef);
  host::CheckTemplateAddress(InFields, InfoPanelRef);
}

void UIPopUps::ShowInfoPanel(std::string_view InSidText) {
  // Dropping destroyed popups keeps the count to live ones, and makes the dereference below valid.
  std::erase_if(InfoPanels, [](const UIPopupMessage* InPopup) { return !InPopup; });

  if (InfoPanels.size() >= PopupsToKeep) {
    // A list of A, B, C becomes B, C, A: A is shown now and B is next in turn.
    std::ranges::rotate(InfoPanels, InfoPanels.begin() + 1);
    UIPopupMessage& popup = *InfoPanels.back();
    popup.Show(InSidText);
    popup.Object().SetAsLastSibling();
    return;
  }

  // The text is copied because the view may no longer be valid when the load ends.
  Spawn(InfoPanelRef, [this, sid = std::string(InSidText)](Panel* InPanel) {
    auto* popup = dynamic_cast<UIPopupMessage*>(InPanel);
    if (!popup) return;
    popup->Show(sid);
    InfoPanels.push_back(popup);
  });
}

host::Task UIPopUps::Spawn(std::string InRef, std::function<void(Panel*)> InCallback) {
  const host::SceneObject* object = co_await host::Instantiate(InRef, &Object());
  if (object && InCallback) InCallback(object->GetComponent<Panel>());
}
