#pragma once

#include <vector>

#include "host/core/event.h"
#include "host/scene/method_call.h"
#include "host/widgets/input/pointer_listener.h"
#include "host/widgets/widget.h"

namespace host {

/// Makes its object's rectangle a thing to click.
///
///     "Button": { "OnClick": [{ "Target": "/GameMode", "Method": "Combat" }] }
class Button : public Widget, public PointerListener {
 public:
  /// Raised after the calls of `OnClick`.
  Event<> EventOnClick;

  /// When false it is dimmed, with all that is on it, and swallows its clicks.
  bool bInteractable = true;
  std::vector<MethodCall> OnClick;

  void Describe(Fields& InFields) override;
  void Affect(WidgetView& InOutView) const override;
  void OnPointerClick(const PointerEvent& InEvent) override;
};

}  // namespace host
