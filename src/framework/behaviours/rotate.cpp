/*
 * Scales the speed by the update's duration: 90 degrees a second turns 1.5 degrees in a sixtieth
 * of a second.
 */
#include "framework/behaviours/rotate.h"

#include "host/core/fields.h"

void Rotate::Describe(host::Fields& InFields) {
  InFields("RotateSpeed", RotateSpeed);
  InFields("Space", Space);
}

void Rotate::OnStart() {
  if (host::IsZero(RotateSpeed)) SetEnabled(false);
}

void Rotate::OnUpdate(float InDeltaTime) { Object().Rotate(RotateSpeed * InDeltaTime, Space); }
