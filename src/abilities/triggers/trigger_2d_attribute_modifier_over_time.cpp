/*
 * Applies a modifier repeatedly to the units inside its area, with a timer for each. Entering
 * starts the timer at DelayCooldown.x, an application sets it to DelayCooldown.y, and leaving or
 * dying drops it. A timer and its death subscription belong together, so code that drops one must
 * drop the other.
 */
#include "abilities/triggers/trigger_2d_attribute_modifier_over_time.h"

#include "combat/units/unit.h"
#include "host/core/fields.h"

void Trigger2DAttributeModifierOverTime::Describe(host::Fields& InFields) {
  InFields("ApplyMe", ApplyMe);
  InFields("DelayCooldown", DelayCooldown);
}

void Trigger2DAttributeModifierOverTime::BeginPlay(AttributeModifiers InCombineWith) {
  ApplyMeModified = AttributeModifiersStatics::Combined(ApplyMe, InCombineWith);
}

void Trigger2DAttributeModifierOverTime::BeginPlay(const AttributeModifier& InApplyMe,
                                                   AttributeModifiers InCombineWith) {
  ApplyMe = InApplyMe;
  BeginPlay(InCombineWith);
}

void Trigger2DAttributeModifierOverTime::OnTriggerEnter(host::Collider& InOther) {
  Unit* unit = Unit::Of(InOther);
  if (!unit) return;
  unit->EventOnUnitDead.Add(this, &Trigger2DAttributeModifierOverTime::LetGo);
  Timers.try_emplace(unit, DelayCooldown.x);
  // Needs the timer and subscription above: Apply does nothing without a timer, and a deadly hit
  // relies on LetGo.
  if (DelayCooldown.x == 0) Apply(*unit);
}

void Trigger2DAttributeModifierOverTime::OnTriggerExit(host::Collider& InOther) {
  if (Unit* unit = Unit::Of(InOther)) LetGo(*unit);
}

void Trigger2DAttributeModifierOverTime::OnUpdate(float InDeltaTime) {
  // An application may kill, and so take any unit out of the map: gather first.
  Due.clear();
  for (auto timer = Timers.begin(); timer != Timers.end(); ++timer) {
    timer.value() -= InDeltaTime;
    if (timer.value() <= 0) Due.push_back(timer.key());
  }
  // Apply looks the timer up again, so a unit let go by an earlier hit is passed over.
  for (Unit* unit : Due) {
    if (unit) Apply(*unit);
  }
}

void Trigger2DAttributeModifierOverTime::Apply(Unit& InUnit) {
  float* timer = host::FindIn(Timers, host::Ref<Unit>(&InUnit));
  if (!timer || !AttributeModifiersStatics::IsValid(ApplyMe)) return;
  *timer = DelayCooldown.y;
  // The timer is set before this, as a deadly hit runs LetGo, which erases the entry that the
  // pointer refers to.
  InUnit.Attributes->ApplyAttributeModifier(ApplyMeModified);
  EventOnAttribMFApplied.Raise(ApplyMeModified);
}

void Trigger2DAttributeModifierOverTime::LetGo(Unit& InUnit) {
  InUnit.EventOnUnitDead.Remove(this, &Trigger2DAttributeModifierOverTime::LetGo);
  Timers.erase(&InUnit);
}

void Trigger2DAttributeModifierOverTime::LetAllGo() {
  // Unsubscribes directly, because LetGo would erase from the map being walked.
  for (const auto& [unit, timer] : Timers) {
    if (unit) unit->EventOnUnitDead.Remove(this, &Trigger2DAttributeModifierOverTime::LetGo);
  }
  Timers.clear();
}
