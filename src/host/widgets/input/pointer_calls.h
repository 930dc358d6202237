#pragma once

#include <vector>

#include "host/scene/behaviour.h"
#include "host/scene/method_call.h"
#include "host/widgets/input/pointer_listener.h"

namespace host {

/// Calls the methods that content names when its widget is pressed and released.
///
///     "PointerCalls": { "OnDown": [{ "Target": ".", "Method": "Duck" }], "OnUp": [{ "Target": ".", "Method": "Rise" }]
///     }
class PointerCalls : public Behaviour, public PointerListener {
 public:
  std::vector<MethodCall> OnDown;
  std::vector<MethodCall> OnUp;

  void Describe(Fields& InFields) override;
  void OnPointerDown(const PointerEvent& InEvent) override;
  void OnPointerUp(const PointerEvent& InEvent) override;
};

}  // namespace host
