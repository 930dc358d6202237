#pragma once

#include "host/core/event.h"
#include "host/scene/behaviour.h"
#include "host/widgets/input/pointer_listener.h"

/// Reports two clicks on its element in quick succession.
class DoubleClickListener : public host::Behaviour, public host::PointerListener {
 public:
  host::Event<> EventDoubleClick;

  /// The scaled seconds within which the second click must come.
  float ClickDelay = 0.5f;

  void Describe(host::Fields& InFields) override;
  void OnPointerClick(const host::PointerEvent& InEvent) override;

 private:
  void OnUpdate(float InDeltaTime) override;

  float ClickDelayRemained = 0;
  int ClickCount = 0;
};
