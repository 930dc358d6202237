#pragma once

#include <string>
#include <vector>

#include "abilities/attributes/attribute.h"

/// A row of the unit table: one kind of hero or enemy.
struct UnitData {
  /// Those of enemies begin with "E".
  std::string UID;
  AttributeList Attributes;
  /// Granted at level 0 when a run starts.
  std::vector<std::string> InitialAbilities;
  /// Never offered.
  std::vector<std::string> ForbiddenAbilities;

  void Describe(host::Fields& InFields);
};
