/*
 * Turns effect rows into changes on a unit: attribute modifiers, repeated health changes, health
 * set from its maximum, and animator triggers. InitVals reads the row's slots into members, and
 * OnAdd, or Tick for the repeated hits, then acts with them. Only the attribute kind takes its
 * change back, in OnRemove, and only when it is persistent.
 */
#include "abilities/effects/effect_kinds.h"

#include <utility>

#include "combat/units/unit.h"
#include "combat/visuals/unit_visual.h"
#include "host/core/log.h"
#include "host/core/text.h"
#include "shell/quax_statics.h"

using EModifierType = AttributeModifier::EModifierType;
using EPayloadFlags = AttributeModifier::EPayloadFlags;

void Effect_AttributeMF::InitVals() {
  Effect::InitVals();
  if (MyData.SData.empty()) return host::LogError("Unable to retrieve info for Attrib MF Effect!");

  constexpr std::string_view Prefix = "A_";
  // The first two characters are cut off unchecked: "A_HEALTH" leaves "HEALTH" to look up.
  const std::string name = MyData.Text(0).erase(0, Prefix.size());
  AffectedAttribute = QUAXStatics::ToEnum(name);
  if (AffectedAttribute == Attribute::EType::NONE)
    return host::LogError("Effect_AttributeMF -> Unknow attribte uid: {}", name);

  MFValue = MyData.Number(0);
  bClamp = MyData.Number(2) != 0;
}

void Effect_AttributeMF::OnAdd(Unit& InUnit) {
  Effect::OnAdd(InUnit);
  // Must come before Apply, which overwrites the value that a later undo needs.
  if (MFType == EModifierType::SET) RememberValue(InUnit);
  Apply(InUnit, MFValue);
}

void Effect_AttributeMF::OnRemove() {
  if (IsPersistent()) {
    // The list is moved out first, so nothing that an undo sets off can change it during the walk.
    // A unit listed twice is undone twice, once for each time it was applied.
    for (const UnitLife& affected : std::exchange(AffectedUnits, {})) {
      if (Unit* unit = affected.Get()) Undo(*unit);
    }
  }
  Effect::OnRemove();
  PrevValues.clear();
}

void Effect_AttributeMF::RememberValue(Unit& InUnit) {
  // For a unit already in the map, try_emplace keeps the first value, and that is the one
  // restored.
  const auto [entry, bNew] = PrevValues.try_emplace(&InUnit, InUnit.Attributes->GetAttributeValue(AffectedAttribute));
  if (!bNew) host::LogError("ERROR! Already contains unit with prev value: {}", host::FormatFloat(entry->second));
}

void Effect_AttributeMF::Undo(Unit& InUnit) {
  // Adding 5 is undone by adding -5, and multiplying by 4 by multiplying by 0.25; a SET needs its
  // remembered value.
  switch (MFType) {
    case EModifierType::ADD:
      return Apply(InUnit, -MFValue);
    case EModifierType::MULTIPLY:
      if (MFValue != 0) Apply(InUnit, 1 / MFValue);  // A factor of 0 was refused, and changed nothing.
      return;
    case EModifierType::SET:
      return Apply(InUnit, PrevValues[&InUnit]);
    case EModifierType::NONE:
      return host::LogError("Something totally wrong here! Please fix it!");
  }
}

void Effect_AttributeMF::Apply(Unit& InUnit, float InValue) const {
  InUnit.Attributes->ApplyAttributeModifier(
      {AffectedAttribute, MFType, InValue, bClamp ? EPayloadFlags::CLAMP : EPayloadFlags::NONE});
}

void Effect_DOT::InitVals() {
  Effect::InitVals();
  MyDeltaHPPerSec = MyData.Number(0);
  DOTDelay = SecondsBetweenHits;
}

void Effect_DOT::Tick(float InStep) {
  Effect::Tick(InStep);
  // The tick that hits does not count down. With steps of 0.25 the delay goes from 1 to 0 in four
  // ticks and the fifth hits, so hits come 1.25 seconds apart.
  if (DOTDelay > 0) {
    DOTDelay -= InStep;
    return;
  }

  for (std::size_t i = 0; i < AffectedUnits.size(); ++i) {
    if (Unit* unit = AffectedUnits[i].Get()) unit->Attributes->ApplyAttributeModifier(GetDOTModifier());
  }
  DOTDelay = SecondsBetweenHits;
}

AttributeModifier Effect_DOT::GetDOTModifier() const {
  return AttributeModifier::AddHealth(MyDeltaHPPerSec, EPayloadFlags::CLAMP);
}

void Effect_MaxHealthChange::InitVals() {
  Effect::InitVals();
  // A factor of 0, which is also what a missing slot reads as, leaves the default of 1, and health
  // is then set to its present maximum.
  if (MyData.Number(0) == 0) return host::LogError("Max hp modification to 0 is not allowed yet:)");
  MaxHPModifier = MyData.Number(0);
}

void Effect_MaxHealthChange::OnAdd(Unit& InUnit) {
  Effect::OnAdd(InUnit);
  // A maximum of 100 and a factor of 1.5 set health to 150.
  const float maximum = InUnit.Attributes->GetAttribute(Attribute::EType::HEALTH).MaxValue;
  InUnit.Attributes->ApplyAttributeModifier({Attribute::EType::HEALTH, EModifierType::SET, maximum * MaxHPModifier});
}

void Effect_SetAnimationTrigger::InitVals() {
  Effect::InitVals();
  AnimToTrigger = MyData.Text(0);
}

void Effect_SetAnimationTrigger::OnAdd(Unit& InUnit) {
  Effect::OnAdd(InUnit);
  if (InUnit.Visual) InUnit.Visual->SetAnimationTrigger(AnimToTrigger);
}
