#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/inventory/item.h"
#include "framework/inventory/quadratic_function.h"
#include "host/core/containers.h"
#include "host/scene/asset.h"

/// What each level of the lobby's upgrades is worth and costs.
class LobbyUpgradesConfig : public host::Asset {
 public:
  struct ItemUpProgress {
    std::string ItemUID;
    /// By the present level: the upgrade's value, and the price of the next level.
    QuadraticFunction Func;
    QuadraticFunction UpCost;

    void Describe(host::Fields& InFields);
  };

  struct ValueCost {
    float Value = 0;
    float Cost = 0;
  };

  std::vector<ItemUpProgress> Data;

  void Describe(host::Fields& InFields) override;

  /// At the level that is the item's amount. None, with an error logged, for anything but an upgrade that has a row.
  std::optional<ValueCost> GetValueCost(const Item* InItem) const;

 private:
  void OnLoaded() override;

  host::Map<std::string, const ItemUpProgress*> DataTable;
};
