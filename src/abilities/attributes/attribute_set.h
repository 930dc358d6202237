#pragma once

#include <array>
#include <span>

#include "abilities/attributes/attribute_modifier.h"
#include "host/core/event.h"
#include "host/scene/behaviour.h"

/// A unit's attributes, and the one way to change them.
class AttributeSet : public host::Behaviour {
 public:
  /// The attribute after the change, and the modifier as it landed.
  host::Event<const Attribute&, const AttributeModifier&> EventOnAttributeChange;
  /// A handler may rewrite the modifier.
  host::Event<AttributeModifier&> EventOnPreAttributeChange;

  /// Starts over from the authored values, and reports each with no modifier. False for an empty or faulty list.
  bool Init(std::span<const Attribute> InAttributes);
  bool ApplyAttributeModifier(AttributeModifier InModifier);

  /// All zero when it is absent.
  Attribute GetAttribute(Attribute::EType InType) const {
    return HasAttribute(InType) ? MyAttributes[Slot(InType)] : Attribute();
  }
  float GetAttributeValue(Attribute::EType InType) const { return GetAttribute(InType).CurrentValue; }
  bool HasAttribute(Attribute::EType InType) const {
    return Slot(InType) < MyAttributes.size() && MyAttributes[Slot(InType)].IsValid();
  }
  /// The value over its maximum; 0 without a maximum.
  float GetAttributeShare(Attribute::EType InType) const;

 private:
  static std::size_t Slot(Attribute::EType InType) { return static_cast<std::size_t>(InType); }

  std::array<Attribute, Attribute::TypeCount> MyAttributes;
};
