/*
 * Reads a bound call from content, checks it once reading ends, and invokes it unless its target
 * is null.
 */
#include "host/scene/method_call.h"

#include "host/core/fields.h"
#include "host/scene/scene_object.h"

namespace host {

void MethodCall::Describe(Fields& InFields) {
  InFields.Required("Target", Target);
  InFields.Required("Method", Method);
  // Captures a copy, so the check does not depend on this object's lifetime.
  InFields.CheckLater([call = *this] {
    return !call.Target || call.Target->HasMethod(call.Method) ? "" : "the target has no method " + call.Method;
  });
}

void MethodCall::Invoke() const {
  if (Target) Target->Invoke(Method);
}

}  // namespace host
