#pragma once

#include <string_view>

#include "framework/ui/panels/panel.h"

namespace host {
class Text;
}

class UIShowHideElement;

/// A short message that hides itself again, also while the game is paused.
class UIPopupMessage : public Panel {
 public:
  host::Ref<host::Text> Description;
  host::Ref<UIShowHideElement> SHE;

  void Describe(host::Fields& InFields) override;

  using Panel::Show;
  /// Showing it again starts its time anew.
  void Show(std::string_view InSID);
  void Hide();

 private:
  host::Routine HideAfter(float InSeconds);

  host::Task HideRoutine;
};
