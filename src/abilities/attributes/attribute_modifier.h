#pragma once

#include <array>
#include <span>

#include "abilities/attributes/attribute.h"

/// One change to an attribute: a hit, a heal, a slow, a buff. The default one stands for no change.
struct AttributeModifier {
  enum class EModifierType { NONE, ADD, MULTIPLY, SET };
  enum class EPayloadFlags {
    NONE = 0,
    CLAMP = 1,
    CRIT = 2,
    FIRE = 4,
    ICE = 8,
    TBA = 16,
    TBA_2 = 32,
    TBA_3 = 64,
    TBA_4 = 128
  };

  Attribute::EType AffectedAttribute = Attribute::EType::NONE;
  EModifierType Type = EModifierType::NONE;
  float Value = 0;
  EPayloadFlags Flags = EPayloadFlags::NONE;

  /// Damage when negative, a heal when positive.
  static AttributeModifier AddHealth(float InChange, EPayloadFlags InFlags = EPayloadFlags::NONE) {
    return {Attribute::EType::HEALTH, EModifierType::ADD, InChange, InFlags};
  }

  void Describe(host::Fields& InFields);

  bool operator==(const AttributeModifier&) const = default;
};

using AttributeModifiers = std::span<const AttributeModifier>;

/// What a unit folds into its hits: a critical hit, a damage multiplier, both or neither. It allocates nothing, and
/// converts to `AttributeModifiers`.
class DamageModifiers {
 public:
  void Add(const AttributeModifier& InModifier) { Items.at(Count++) = InModifier; }

  const AttributeModifier* begin() const { return Items.data(); }
  const AttributeModifier* end() const { return Items.data() + Count; }

 private:
  std::array<AttributeModifier, 2> Items;
  std::size_t Count = 0;
};

/// The arithmetic of modifiers.
namespace AttributeModifiersStatics {

bool IsValid(const AttributeModifier& InModifier);
bool ClampAttribute(const AttributeModifier& InModifier);
bool Crit(const AttributeModifier& InModifier);

/// Of the first one's type. Two additions are summed and any other pair multiplied; a pair that does not fit gives no
/// modifier.
AttributeModifier Combine(const AttributeModifier& InFirst, const AttributeModifier& InSecond);
AttributeModifier Combined(const AttributeModifier& InStart, AttributeModifiers InList);
/// The modifier that undoes this one. A SET and a factor of 0 have none, and come back as they are.
AttributeModifier Revert(const AttributeModifier& InModifier);

}  // namespace AttributeModifiersStatics
