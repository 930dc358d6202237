/*
 * Invokes one list of method calls when its object is pressed and another when the pointer is
 * lifted or cancelled, in list order.
 */
#include "host/widgets/input/pointer_calls.h"

#include "host/core/fields.h"

namespace host {

void PointerCalls::Describe(Fields& InFields) {
  InFields("OnDown", OnDown);
  InFields("OnUp", OnUp);
}

void PointerCalls::OnPointerDown(const PointerEvent& InEvent) {
  for (const MethodCall& call : OnDown) call.Invoke();
}

void PointerCalls::OnPointerUp(const PointerEvent& InEvent) {
  for (const MethodCall& call : OnUp) call.Invoke();
}

}  // namespace host
