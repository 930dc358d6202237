#pragma once

#include <vector>

#include "framework/core/a_manager.h"
#include "framework/ui/panels/i_panel.h"

namespace host {
class Canvas;
}

/// Keeps the stack of shown panels, from one scene load to the next.
class UIManager : public AManager<UIManager> {
 public:
  host::Event<IPanel&> PanelStartCloseEvent;
  host::Event<IPanel&> PanelFinishCloseEvent;
  host::Event<IPanel&> PanelStartShowEvent;

  /// The last is on top.
  std::vector<host::Ref<IPanel>> Panels;
  /// The parent for popups.
  host::Ref<host::SceneObject> PopupsContainer;

  bool DontDOnLoad() const override { return true; }

  /// That of the object tagged "MainCanvas", or null.
  host::Canvas* MainCanvas();
  void FindPopups();

  void ShowPanel(IPanel& InPanel);
  /// The panel stays in the stack until its close finishes.
  void CloseTopPanel(bool bIsByBackButton = false);
  void CloseAll();

  void OnPanelClosingStart(IPanel& InPanel);
  void OnPanelClosingFinish(IPanel& InPanel, bool bIsDeleteOnClose);

 private:
  void Init() override;
  void OnSceneLoaded();

  host::Ref<host::Canvas> MCanvas;
};
