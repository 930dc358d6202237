/*
 * Both classes push through Apply, which aims the impulse from the object's position to the
 * unit's. The first calls it on entry; the second only starts a timer on entry, and OnUpdate calls
 * it whenever a timer runs out.
 */
#include "weapons/parts/apply_impulse_on_trigger.h"

#include "combat/units/unit.h"
#include "host/core/fields.h"

void ApplyImpulseOnTrigger::Describe(host::Fields& InFields) { InFields("ApplyMe", ApplyMe); }

void ApplyImpulseOnTrigger::Apply(Unit* InUnit) {
  if (!InUnit) return;
  // Overwrites any direction set in the fields; the rest of ApplyMe is used as given.
  ApplyMe.Direction = host::Vec2(host::Normalized(InUnit->Position() - Object().Position()));
  InUnit->Movement->ApplyImpulse(ApplyMe);
}

void ApplyImpulseOnTrigger::OnTriggerEnter(host::Collider& InOther) { Apply(Unit::Of(InOther)); }

void ApplyImpulseOnTriggerOverTime::Describe(host::Fields& InFields) {
  ApplyImpulseOnTrigger::Describe(InFields);
  InFields("DelayCooldown", DelayCooldown);
}

void ApplyImpulseOnTriggerOverTime::ToggleUnitInRange(Unit* InUnit, bool bAdd) {
  if (!InUnit) return;
  if (bAdd) {
    // Leaves an existing timer alone, so a second entry by a unit already inside doesn't restart
    // its wait.
    Timers.try_emplace(InUnit, DelayCooldown.x);
  } else {
    Timers.erase(host::Ref<Unit>(InUnit));
  }
}

void ApplyImpulseOnTriggerOverTime::OnUpdate(float InDeltaTime) {
  for (auto timer = Timers.begin(); timer != Timers.end(); ++timer) {
    float& secondsLeft = timer.value();
    secondsLeft -= InDeltaTime;
    if (secondsLeft > 0) continue;
    Apply(timer.key());
    // With DelayCooldown (0.5, 2), the first push comes half a second after entry and the next
    // ones 2 seconds apart.
    secondsLeft = DelayCooldown.y;
  }
}

void ApplyImpulseOnTriggerOverTime::OnTriggerEnter(host::Collider& InOther) {
  ToggleUnitInRange(Unit::Of(InOther), true);
}

void ApplyImpulseOnTriggerOverTime::OnTriggerExit(host::Collider& InOther) {
  ToggleUnitInRange(Unit::Of(InOther), false);
}
