/*
 * Tracks an effect's units and remaining time; a negative step prolongs a running one.
 */
#include "abilities/effects/effect.h"

void Effect::OnAdd(Unit& InUnit) {
  RemainedDuration = Duration();
  AffectedUnits.emplace_back(InUnit);
}

void Effect::Tick(float InStep) {
  if (RemainedDuration > 0) RemainedDuration -= InStep;
}
