/*
 * Both effects only narrow what is inherited, so a nested widget cannot undo an outer one: alpha
 * 0.5 within 0.5 gives 0.25.
 */
#include "host/widgets/widget_group.h"

#include "host/core/fields.h"

namespace host {

void WidgetGroup::Describe(Fields& InFields) {
  InFields("Alpha", Alpha);
  InFields("bTakesInput", bTakesInput);
}

void WidgetGroup::Affect(WidgetView& InOutView) const {
  InOutView.Tint.a *= Clamp01(Alpha);
  InOutView.bTakesInput &= bTakesInput;
}

void WidgetClip::Affect(WidgetView& InOutView) const {
  InOutView.Clip = InOutView.Clip.Intersection(InOutView.ScreenBox());
}

}  // namespace host
