/*
 * Keeps units in a vector as content lists them, beside a map that finds a row by its UID.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/units/unit_data.h"
#include "host/core/containers.h"
#include "host/scene/asset.h"

/// The table of heroes and enemies.
class UnitsConfig : public host::Asset {
 public:
  std::vector<UnitData> Data;

  void Describe(host::Fields& InFields) override;

  // The pointer leads into Data and is not the caller's to free.
  const UnitData* Get(std::string_view InUnitUID) const;

 private:
  void OnLoaded() override;

  host::Map<std::string, const UnitData*> UnitsTable;
};
