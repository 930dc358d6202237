/*
 * Guards a panel's show and close with one flag for each animation, and reports a close through
 * two callbacks. An order that arrives while either flag is set is dropped, not queued.
 */
#include "framework/ui/panels/panel.h"

#include "host/core/fields.h"

void Panel::Describe(host::Fields& InFields) {
  InFields.Method("Show", [this] { Show(); });
  InFields.Method("Close", [this] { Close(); });
}

void Panel::Show() {
  if (IsShowingAnim || IsClosingAnim) return;
  IsPanelShown = true;
  IsShowingAnim = true;
  OnShowStart();
}

void Panel::Close() {
  if (IsShowingAnim || IsClosingAnim) return;
  IsClosingAnim = true;
  OnCloseStart();
}

void Panel::InitCloseCallbacksInUIManager(CloseStartCallback InCloseStart, CloseFinishCallback InCloseFinish) {
  PanelCloseStartCallback = InCloseStart;
  PanelCloseFinishCallback = InCloseFinish;
}

void Panel::OnCloseFinish() {
  // Both flags change before the callback, so its receiver already finds the panel closed.
  IsClosingAnim = false;
  IsPanelShown = false;
  PanelCloseFinishCallback(*this, IsDeleteOnClose());
}
