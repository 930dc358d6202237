#pragma once

#include "framework/ui/panels/i_panel.h"

/// A panel that opens and closes with an animation, and takes no new order until that has finished.
class Panel : public IPanel {
 public:
  /// From the start of a show to the end of a close.
  bool IsPanelShown = false;

  void Describe(host::Fields& InFields) override;

  void Show() override;
  void Close() override;
  bool IsShowing() const override { return IsShowingAnim; }
  bool IsClosing() const override { return IsClosingAnim; }
  bool IsCanCloseByBack() const override { return false; }
  void InitCloseCallbacksInUIManager(CloseStartCallback InCloseStart, CloseFinishCallback InCloseFinish) override;
  virtual bool IsDeleteOnClose() const { return false; }

 protected:
  /// Whatever a start hook begins must end in the finish hook beside it.
  virtual void OnShowStart() {}
  virtual void OnShowFinish() { IsShowingAnim = false; }
  virtual void OnCloseStart() { PanelCloseStartCallback(*this); }
  virtual void OnCloseFinish();

 private:
  CloseStartCallback PanelCloseStartCallback;
  CloseFinishCallback PanelCloseFinishCallback;
  bool IsShowingAnim = false;
  bool IsClosingAnim = false;
};
