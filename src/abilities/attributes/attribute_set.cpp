/*
 * Keeps one slot for each kind of attribute and passes every modifier through two events. Handlers
 * of the first may rewrite it, then the change is worked out on a copy, stored and reported. Init
 * must fill the slots first, since a modifier for an absent attribute is refused.
 */
#include "abilities/attributes/attribute_set.h"

#include "host/core/log.h"
#include "host/core/names.h"

bool AttributeSet::Init(std::span<const Attribute> InAttributes) {
  if (InAttributes.empty()) {
    host::LogError("Bad attributes list parameter!");
    return false;
  }

  MyAttributes = {};
  for (const Attribute& attribute : InAttributes) {
    if (HasAttribute(attribute.UID) || Slot(attribute.UID) >= MyAttributes.size()) {
      host::LogError("The attribute {} is unknown or listed twice", host::NameOf(attribute.UID));
      // The attributes before the faulty one stay stored, and their events have already been
      // raised.
      return false;
    }
    MyAttributes[Slot(attribute.UID)] = attribute;
    EventOnAttributeChange.Raise(attribute, {});
  }
  return true;
}

bool AttributeSet::ApplyAttributeModifier(AttributeModifier InModifier) {
  const Attribute::EType kind = InModifier.AffectedAttribute;
  if (!AttributeModifiersStatics::IsValid(InModifier) || !HasAttribute(kind)) return false;

  // The kind was fixed before this call, so a handler that redirects the modifier to another
  // attribute gets it refused below.
  EventOnPreAttributeChange.Raise(InModifier);
  // A copy, so that every handler sees this change even when an earlier one makes another.
  Attribute changed = GetAttribute(kind);
  if (!changed.ApplyAttributeMF(InModifier)) return false;

  // Stored before the event, so handlers that query the set find the new value.
  MyAttributes[Slot(kind)] = changed;
  EventOnAttributeChange.Raise(changed, InModifier);
  return true;
}

float AttributeSet::GetAttributeShare(Attribute::EType InType) const {
  const Attribute attribute = GetAttribute(InType);
  return attribute.MaxValue != 0 ? attribute.CurrentValue / attribute.MaxValue : 0;
}
