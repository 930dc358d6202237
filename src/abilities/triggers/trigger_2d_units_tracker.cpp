/*
 * Keeps a set of the units inside a trigger area, fed by the enter and exit callbacks, and picks
 * the nearest on request. Entries are taken only between BeginPlay and EndPlay, and both clear the
 * set.
 */
#include "abilities/triggers/trigger_2d_units_tracker.h"

#include "combat/units/unit.h"

void Trigger2DUnitsTracker::BeginPlay() {
  UnitsInRange.clear();
  bTracking = true;
  SetEnabled(true);
}

void Trigger2DUnitsTracker::EndPlay() {
  SetEnabled(false);
  bTracking = false;
  UnitsInRange.clear();
}

Unit* Trigger2DUnitsTracker::GetNearestUnit(const host::Vec3& InPosition) const {
  Unit* nearest = nullptr;
  float nearestSqrDistance = 0;
  for (Unit* unit : UnitsInRange) {
    if (!unit) continue;
    const float sqrDistance = host::SqrLength(unit->Position() - InPosition);
    // The strict comparison keeps the earlier unit on a tie: of squared distances 9, 4 and 4, the
    // second wins.
    if (!nearest || sqrDistance < nearestSqrDistance) {
      nearest = unit;
      nearestSqrDistance = sqrDistance;
    }
  }
  return nearest;
}

void Trigger2DUnitsTracker::OnTriggerEnter(host::Collider& InOther) {
  if (!bTracking) return;
  if (Unit* unit = Unit::Of(InOther)) UnitsInRange.insert(unit);
}

void Trigger2DUnitsTracker::OnTriggerExit(host::Collider& InOther) {
  if (Unit* unit = Unit::Of(InOther)) UnitsInRange.erase(unit);
}
