/*
 * Keeps shown panels in a stack and follows each one through the callbacks handed to it on show. A
 * panel reports the start and the finish of its close; the finish takes it off the stack and, if
 * asked, destroys its object. A scene load closes and forgets the panels, then looks for a popup
 * parent if none is held.
 */
#include "framework/ui/panels/ui_manager.h"

#include <algorithm>

#include "host/widgets/canvas.h"

host::Canvas* UIManager::MainCanvas() {
  if (MCanvas) return MCanvas;
  if (const host::SceneObject* tagged = host::Scene::Get().FindByTag("MainCanvas")) {
    MCanvas = tagged->GetComponent<host::Canvas>();
  }
  return MCanvas;
}

void UIManager::FindPopups() {
  if (!PopupsContainer) PopupsContainer = host::Scene::Get().FindByTag("PopupsContainer");
  if (PopupsContainer) return;

  const host::Canvas* canvas = MainCanvas();
  // The last resort is any canvas in the scene; it serves as the parent but is not kept in
  // MCanvas.
  if (!canvas) canvas = host::Scene::Get().FindComponent<host::Canvas>();
  if (canvas) PopupsContainer = &canvas->Object();
}

void UIManager::ShowPanel(IPanel& InPanel) {
  Panels.push_back(&InPanel);
  // Bound before Show, so that a close can be reported however soon it follows.
  InPanel.InitCloseCallbacksInUIManager({this, &UIManager::OnPanelClosingStart},
                                        {this, &UIManager::OnPanelClosingFinish});
  InPanel.Show();
  PanelStartShowEvent.Raise(InPanel);
}

void UIManager::CloseTopPanel(bool bIsByBackButton) {
  // References to panels destroyed elsewhere read as null; they are dropped so that back() is a
  // live panel.
  std::erase_if(Panels, [](const IPanel* InPanel) { return !InPanel; });
  if (!Panels.empty()) Panels.back()->Close();
}

void UIManager::CloseAll() {
  // A copy: a panel whose close finishes at once leaves the stack inside the call.
  for (IPanel* panel : std::vector(Panels)) {
    if (panel) panel->Close();
  }
}

void UIManager::OnPanelClosingStart(IPanel& InPanel) { PanelStartCloseEvent.Raise(InPanel); }

void UIManager::OnPanelClosingFinish(IPanel& InPanel, bool bIsDeleteOnClose) {
  // The entry may be missing: a scene load clears the stack while closes are still animating, and
  // their finish arrives later.
  const auto entry = std::ranges::find(Panels, &InPanel, &host::Ref<IPanel>::Get);
  if (entry != Panels.end()) Panels.erase(entry);
  if (bIsDeleteOnClose) InPanel.Object().Destroy();
  PanelFinishCloseEvent.Raise(InPanel);
}

void UIManager::Init() { host::Scene::Get().EventOnLoaded.Add(this, &UIManager::OnSceneLoaded); }

void UIManager::OnSceneLoaded() {
  CloseAll();
  Panels.clear();
  FindPopups();
}
