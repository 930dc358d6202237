#pragma once

#include "host/widgets/widget.h"

namespace host {

/// Fades its object and everything below it, and can let touches pass through them all.
///
///     "WidgetGroup": { "Alpha": 0.5, "bTakesInput": false }
class WidgetGroup : public Widget {
 public:
  float Alpha = 1;
  bool bTakesInput = true;

  void Describe(Fields& InFields) override;
  void Affect(WidgetView& InOutView) const override;
};

/// Keeps the drawing and the touches of everything below its object within that object's rectangle.
///
///     "WidgetClip": {}
class WidgetClip : public Widget {
 public:
  void Affect(WidgetView& InOutView) const override;
};

}  // namespace host
