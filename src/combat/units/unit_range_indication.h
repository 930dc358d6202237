#pragma once

#include "abilities/attributes/attribute_modifier.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

class Unit;

/// The circle that shows a unit's RANGE. Its unit decides when it is seen.
class UnitRangeIndication : public host::Behaviour {
 public:
  /// At a range of 1.
  host::Vec3 mInitialScale{1};

  void Describe(host::Fields& InFields) override;

  void BeginPlay(Unit& InUnit);
  void EndPlay();

 private:
  void OnAttributeChange(const Attribute& InAttribute, const AttributeModifier& InModifier);

  host::Ref<Unit> m_Unit;
};
