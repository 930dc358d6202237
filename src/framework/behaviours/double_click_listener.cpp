/*
 * Pairs clicks with a countdown that runs in `OnUpdate`.
 */
#include "framework/behaviours/double_click_listener.h"

#include "host/core/fields.h"

void DoubleClickListener::Describe(host::Fields& InFields) { InFields("ClickDelay", ClickDelay); }

void DoubleClickListener::OnPointerClick(const host::PointerEvent& InEvent) {
  // A second click after the countdown has run out restarts it, and so counts as the first of a
  // new pair.
  if (++ClickCount > 1 && ClickDelayRemained > 0) {
    EventDoubleClick.Raise();
    ClickDelayRemained = -1;
    ClickCount = 0;
  } else {
    ClickDelayRemained = ClickDelay;
  }
}

void DoubleClickListener::OnUpdate(float InDeltaTime) {
  if (ClickDelayRemained > 0) ClickDelayRemained -= InDeltaTime;
}
