#pragma once

#include <vector>

namespace host {
class Fields;
}

struct AttributeModifier;

/// One of the numbers that describe a unit. Only modifiers change it.
struct Attribute {
  enum class EType {
    NONE,
    HEALTH,
    DAMAGE,
    SPEED,
    PICKUP_RADIUS,
    CRIT_CHANCE,
    DAMAGE_MULTIPLIER,
    RANGE,
    FIRERATE,
    PROJECTILE,
    ARMOR,
    DIFFICULTY
  };
  static constexpr int TypeCount = static_cast<int>(EType::DIFFICULTY) + 1;

  EType UID = EType::NONE;
  /// A clamped write keeps within the bounds; any other widens them.
  float MinValue = 0;
  float MaxValue = 0;
  /// As authored.
  float BaseValue = 0;
  float CurrentValue = 0;

  void Describe(host::Fields& InFields);

  bool IsValid() const { return UID != EType::NONE; }

  /// False for a modifier that does not fit, and for an addition of 0.
  bool ApplyAttributeMF(const AttributeModifier& InModifier);
  void AddValue(float InValue, bool bClamp) { SetValue(CurrentValue + InValue, bClamp); }
  /// Refuses 0, which could not be undone.
  void MultiplyValue(float InValue, bool bClamp);
  void SetValue(float InValue, bool bClamp);
  void ClampValue(bool bClamp) { SetValue(CurrentValue, bClamp); }
};

/// A unit's attributes as they are authored: a list of whole records, or a record by kind.
///
///     { "HEALTH": 100, "SPEED": [0, 10, 4] }   // A value that is also the maximum; a minimum, a maximum and a value.
struct AttributeList : std::vector<Attribute> {
  using vector::vector;

  void DescribeValue(host::Fields& InFields);
};
