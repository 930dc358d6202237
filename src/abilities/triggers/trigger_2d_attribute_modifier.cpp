/*
 * Applies a prepared modifier to units that enter the area and, if asked, its reverse when they
 * leave. Both use the value combined in BeginPlay, so a begin has to come before the first
 * contact.
 */
#include "abilities/triggers/trigger_2d_attribute_modifier.h"

#include "combat/units/unit.h"
#include "host/core/fields.h"

void Trigger2DAttributeModifier::Describe(host::Fields& InFields) {
  InFields("ApplyMe", ApplyMe);
  InFields("bRemoveOnExit", bRemoveOnExit);
}

void Trigger2DAttributeModifier::BeginPlay(AttributeModifiers InCombineWith) {
  // The result is kept apart from ApplyMe, so a second begin combines from the base again instead
  // of piling up.
  ApplyMeModified = AttributeModifiersStatics::Combined(ApplyMe, InCombineWith);
}

void Trigger2DAttributeModifier::BeginPlay(const AttributeModifier& InApplyMe, AttributeModifiers InCombineWith) {
  ApplyMe = InApplyMe;
  BeginPlay(InCombineWith);
}

void Trigger2DAttributeModifier::OnTriggerEnter(host::Collider& InOther) {
  if (Unit* unit = Unit::Of(InOther)) unit->Attributes->ApplyAttributeModifier(ApplyMeModified);
}

void Trigger2DAttributeModifier::OnTriggerExit(host::Collider& InOther) {
  if (!bRemoveOnExit) return;
  if (Unit* unit = Unit::Of(InOther))
    unit->Attributes->ApplyAttributeModifier(AttributeModifiersStatics::Revert(ApplyMeModified));
}
