/*
 * Scales its object with the unit's RANGE attribute, for as long as it is subscribed between
 * `BeginPlay` and `EndPlay`.
 */
#include "combat/units/unit_range_indication.h"

#include "combat/units/unit.h"
#include "host/core/fields.h"

void UnitRangeIndication::Describe(host::Fields& InFields) { InFields("mInitialScale", mInitialScale); }

void UnitRangeIndication::BeginPlay(Unit& InUnit) {
  m_Unit = &InUnit;
  InUnit.Attributes->EventOnAttributeChange.Add(this, &UnitRangeIndication::OnAttributeChange);
  // The event tells only of later changes, so the present range is applied by hand.
  OnAttributeChange(InUnit.Attributes->GetAttribute(Attribute::EType::RANGE), {});
}

void UnitRangeIndication::EndPlay() {
  if (m_Unit) m_Unit->Attributes->EventOnAttributeChange.Remove(this, &UnitRangeIndication::OnAttributeChange);
}

void UnitRangeIndication::OnAttributeChange(const Attribute& InAttribute, const AttributeModifier& InModifier) {
  // The scale is worked out from `mInitialScale` each time, so changes do not pile up: 1 at a
  // range of 4 gives 4.
  if (InAttribute.UID == Attribute::EType::RANGE) Object().SetLocalScale(mInitialScale * InAttribute.CurrentValue);
}
