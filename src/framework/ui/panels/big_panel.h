#pragma once

#include "framework/ui/panels/panel.h"

namespace host {
class Button;
class Image;
class WidgetGroup;
}  // namespace host

/// A panel that fades in and out as a whole, in scaled time. Once closed it stays active, unseen and without input.
class BigPanel : public Panel {
 public:
  host::Ref<host::WidgetGroup> CGroup;
  host::Ref<host::Image> Background;
  host::Ref<host::Button> CloseButton;
  bool DeleteOnClose = false;

  void Describe(host::Fields& InFields) override;
  bool IsDeleteOnClose() const override { return DeleteOnClose; }

 protected:
  void OnStart() override;
  void OnShowStart() override;
  void OnShowFinish() override;
  void OnCloseStart() override;
};
