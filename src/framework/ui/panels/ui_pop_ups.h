#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/behaviour.h"

class Panel;
class UIPopupMessage;

/// Shows short messages. Once it has three popups, it uses the oldest again.
class UIPopUps : public host::Behaviour {
 public:
  /// The address of a template whose root has a `UIPopupMessage`.
  std::string InfoPanelRef;

  void Describe(host::Fields& InFields) override;

  void ShowInfoPanel(std::string_view InSidText);
  /// Loads a template below this object. The callback gets its `Panel`, which may be null; a failed load calls nothing.
  host::Task Spawn(std::string InRef, std::function<void(Panel*)> InCallback);

 private:
  /// The oldest first.
  std::vector<host::Ref<UIPopupMessage>> InfoPanels;
};
