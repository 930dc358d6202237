#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/containers.h"
#include "host/scene/asset.h"

/// How many of each pickup may lie on the field, and how soon the next may come.
class PickupsConfig : public host::Asset {
 public:
  struct PickupIDLimitDelayData {
    std::string ID;
    int Limit = 0;
    /// Seconds from the placing of one, and again from its collection.
    float Delay = 0;

    void Describe(host::Fields& InFields);
  };

  std::vector<PickupIDLimitDelayData> Data;

  void Describe(host::Fields& InFields) override;

  /// An id without a row is an error, and never spawns.
  int GetSpawnLimit(std::string_view InPickupID) const;
  float GetSpawnDelay(std::string_view InPickupID) const;

 private:
  void OnLoaded() override;

  host::Map<std::string, const PickupIDLimitDelayData*> DataTable;
};
