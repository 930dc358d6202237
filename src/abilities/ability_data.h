#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {
class Fields;
}

namespace AbilitiesFactory {
enum class EAbilityImpl {
  BASE,
  ENEMY_REQUIRED,
  GUN,
  MOVE_REQUIRED,
  RANGE_AND_ENEMY_REQUIRED,
  MOVE_DISTANCE_REQUIRED,
  LUCK
};
}

/// A row of the ability table: one level of one ability.
struct AbilityData {
  /// The group of slots that an ability takes one of. A is for weapons, B for passives.
  enum class EType { NONE, A, B, C, D, E, F, ALL };

  std::string UID;
  /// From 0.
  int Level = 0;
  EType Type = EType::NONE;
  AbilitiesFactory::EAbilityImpl ImplementationUID = AbilitiesFactory::EAbilityImpl::BASE;
  /// Seconds. At 0 or less it fires only once, when it is granted.
  float Cooldown = 0;
  /// Keys of the effect table.
  std::vector<std::string> Effects;

  void Describe(host::Fields& InFields);
};

/// Names one level of one ability.
struct AbilityUIDLevelpair {
  std::string AbilityUID;
  int Level = 0;

  void Describe(host::Fields& InFields);

  bool IsValid() const { return !AbilityUID.empty() && Level >= 0; }
  /// Its key in the ability table: "AB_GUN_2".
  std::string ToString() const;

  bool operator==(const AbilityUIDLevelpair&) const = default;
};
