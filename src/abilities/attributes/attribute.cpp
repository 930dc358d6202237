/*
 * Reads attributes in their long and short forms and applies modifiers to them. ApplyAttributeMF
 * checks the modifier and picks the operation by its type. Setting, adding and multiplying all end
 * in SetValue, the one place where the bounds are kept or widened.
 */
#include "abilities/attributes/attribute.h"

#include <algorithm>
#include <array>

#include "abilities/attributes/attribute_modifier.h"
#include "host/core/fields.h"
#include "host/core/log.h"

namespace {

/// The short form of an attribute: a value, or [minimum, maximum, value].
struct AuthoredValue {
  std::array<float, 3> MinMaxValue{};

  void DescribeValue(host::Fields& InFields) {
    if (!InFields.IsNumber()) return InFields.Value(MinMaxValue);
    float value = 0;
    InFields.Value(value);
    // A lone number is both maximum and value, and the minimum is 0 unless the number is negative:
    // 100 gives [0, 100, 100], and -5 gives [-5, -5, -5].
    MinMaxValue = {std::min(value, 0.f), value, value};
  }
};

}  // namespace

void Attribute::Describe(host::Fields& InFields) {
  InFields.Required("UID", UID);
  InFields("MinValue", MinValue);
  InFields("MaxValue", MaxValue);
  InFields("BaseValue", BaseValue);
  InFields("CurrentValue", CurrentValue);
}

bool Attribute::ApplyAttributeMF(const AttributeModifier& InModifier) {
  using enum AttributeModifier::EModifierType;
  const bool bValid = AttributeModifiersStatics::IsValid(InModifier);
  if (bValid && InModifier.AffectedAttribute != UID) {
    host::LogError("Trying to apply wrong modifier to the attribute!  MF: {}  ATTRIB: {} ",
                   host::NameOf(InModifier.AffectedAttribute), host::NameOf(UID));
  } else if (bValid) {
    const bool bClamp = AttributeModifiersStatics::ClampAttribute(InModifier);
    switch (InModifier.Type) {
      case SET:
        SetValue(InModifier.Value, bClamp);
        return true;
      case MULTIPLY:
        MultiplyValue(InModifier.Value, bClamp);
        return true;
      case ADD:
        // No error is logged, but the false keeps AttributeSet from reporting a change that did
        // not happen.
        if (InModifier.Value == 0) return false;
        AddValue(InModifier.Value, bClamp);
        return true;
      case NONE:
        break;
    }
  }
  // A modifier for another attribute also ends up here, after its own message, so it logs twice.
  host::LogError("ApplyAttributeMF -> Bad Parameters!");
  return false;
}

void Attribute::MultiplyValue(float InValue, bool bClamp) {
  if (InValue == 0) return host::LogError("Multiply attribute bu 0 is not allowed yet:)");
  SetValue(CurrentValue * InValue, bClamp);
}

void Attribute::SetValue(float InValue, bool bClamp) {
  // With bounds of 0 and 100, a clamped 120 is stored as 100, while an unclamped 120 is stored
  // whole and becomes the new maximum.
  if (bClamp) {
    CurrentValue = InValue < MinValue ? MinValue : std::min(InValue, MaxValue);
  } else {
    CurrentValue = InValue;
    MinValue = std::min(MinValue, InValue);
    MaxValue = std::max(MaxValue, InValue);
  }
}

void AttributeList::DescribeValue(host::Fields& InFields) {
  // Writing always produces whole records, so the short form exists only for reading.
  if (!InFields.IsReading() || InFields.IsList()) return InFields.Value<std::vector<Attribute>>(*this);

  host::Map<std::string, AuthoredValue> byKind;
  InFields.Value(byKind);
  clear();
  for (const auto& [name, authored] : byKind) {
    const std::optional<Attribute::EType> kind = host::ParseEnum<Attribute::EType>(name);
    if (!kind) return InFields.Fail(fmt::format("there is no attribute \"{}\"", name));
    const auto [min, max, value] = authored.MinMaxValue;
    // The value goes in twice, as BaseValue and as CurrentValue: [0, 10, 4] gives bounds of 0 and
    // 10, with both at 4.
    push_back({*kind, min, max, value, value});
  }
}
