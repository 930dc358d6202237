#pragma once

#include "framework/ui/panels/panel.h"

namespace host {
class Button;
class Image;
class WidgetGroup;
}  // namespace host

/// A panel that pops up over a dimmed screen and shrinks away, in unscaled time. Each of its parts is optional.
class PopupPanel : public Panel {
 public:
  /// Takes input only while the panel is fully shown.
  host::Ref<host::WidgetGroup> InnerCGroup;
  host::Ref<host::SceneObject> ScalableRect;
  host::Ref<host::Image> Background;
  host::Ref<host::Button> CloseButton;
  bool DeleteOnClose = true;
  float BackgroundAlpha = 0.82f;

  void Describe(host::Fields& InFields) override;
  bool IsDeleteOnClose() const override { return DeleteOnClose; }

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void OnShowStart() override;
  void OnShowFinish() override;
  void OnCloseStart() override;
  void OnCloseFinish() override;

 private:
  void TakeInput(bool bTake);
};
