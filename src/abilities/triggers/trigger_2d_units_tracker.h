#pragma once

#include "abilities/unit_set.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

/// Knows which units are in its area, from its begin to its end.
class Trigger2DUnitsTracker : public host::Behaviour {
 public:
  UnitSet UnitsInRange;

  /// Starts with none: a unit that is inside already must enter anew.
  void BeginPlay();
  void EndPlay();

  /// Dead or alive. Of two as near, the one that entered first.
  Unit* GetNearestUnit(const host::Vec3& InPosition) const;

 private:
  void OnTriggerEnter(host::Collider& InOther) override;
  void OnTriggerExit(host::Collider& InOther) override;

  bool bTracking = false;
};
