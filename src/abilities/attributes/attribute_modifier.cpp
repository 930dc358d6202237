/*
 * Checks, combines and reverses modifiers, returning new ones and leaving the inputs as they are.
 * The default modifier doubles as the failure result: it is not valid, so once one step of a chain
 * fails, every later step fails too.
 */
#include "abilities/attributes/attribute_modifier.h"

#include "host/core/fields.h"
#include "host/core/log.h"

using EModifierType = AttributeModifier::EModifierType;
using EPayloadFlags = AttributeModifier::EPayloadFlags;

void AttributeModifier::Describe(host::Fields& InFields) {
  InFields("AffectedAttribute", AffectedAttribute);
  InFields("Type", Type);
  InFields("Value", Value);
  InFields("Flags", Flags);
}

namespace AttributeModifiersStatics {
namespace {

bool HasFlag(const AttributeModifier& InModifier, EPayloadFlags InFlag) {
  return (static_cast<int>(InModifier.Flags) & static_cast<int>(InFlag)) != 0;
}

}  // namespace

bool IsValid(const AttributeModifier& InModifier) {
  return InModifier.Type != EModifierType::NONE && InModifier.AffectedAttribute != Attribute::EType::NONE;
}

bool ClampAttribute(const AttributeModifier& InModifier) { return HasFlag(InModifier, EPayloadFlags::CLAMP); }

bool Crit(const AttributeModifier& InModifier) { return HasFlag(InModifier, EPayloadFlags::CRIT); }

AttributeModifier Combine(const AttributeModifier& InFirst, const AttributeModifier& InSecond) {
  if (!IsValid(InFirst) || !IsValid(InSecond) || InFirst.AffectedAttribute != InSecond.AffectedAttribute) return {};
  if (InFirst.Type == EModifierType::SET || InSecond.Type == EModifierType::SET) {
    host::LogError("Don't allow to combine SET type Attribute Modifiers!");
    return {};
  }

  const bool bSum = InFirst.Type == EModifierType::ADD && InSecond.Type == EModifierType::ADD;
  AttributeModifier result = InFirst;
  // The first one's type stays even when the types differ: ADD -10 with MULTIPLY 2 gives ADD -20,
  // while the reverse order gives MULTIPLY -20. Two additions of -10 and -5 give -15.
  result.Value = bSum ? InFirst.Value + InSecond.Value : InFirst.Value * InSecond.Value;
  // The flags are bits, so the union keeps both sides: CLAMP (1) with CRIT (2) gives 3, and both
  // tests hold.
  result.Flags = static_cast<EPayloadFlags>(static_cast<int>(InFirst.Flags) | static_cast<int>(InSecond.Flags));
  return result;
}

AttributeModifier Combined(const AttributeModifier& InStart, AttributeModifiers InList) {
  if (!IsValid(InStart)) return InStart;
  AttributeModifier result = InStart;
  // Folds from left to right: ADD -10 with factors of 2 and 1.5 becomes -20, then -30. An empty
  // list returns the start.
  for (const AttributeModifier& modifier : InList) result = Combine(result, modifier);
  return result;
}

AttributeModifier Revert(const AttributeModifier& InModifier) {
  AttributeModifier result = InModifier;
  if (!IsValid(InModifier)) return result;

  if (InModifier.Type == EModifierType::ADD) {
    // This undoes the addition exactly only if no bound cut it short: 95 plus 10 clamped at 100,
    // then minus 10, ends at 90.
    result.Value = -InModifier.Value;
  } else if (InModifier.Type != EModifierType::MULTIPLY) {
    host::LogError("Unable to generate Revert for AttributeModifier type: {}", host::NameOf(InModifier.Type));
  } else if (InModifier.Value == 0) {
    host::LogError("Multiply value is 0!");
  } else {
    // A factor of 4 becomes 0.25. The flags are kept, so a clamped change is also clamped on its
    // way back.
    result.Value = 1 / InModifier.Value;
  }
  return result;
}

}  // namespace AttributeModifiersStatics
