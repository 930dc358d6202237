#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/containers.h"
#include "host/scene/asset.h"
#include "rewards/bases/item_with_price.h"

/// A catalogue of priced items, found by the id of their item.
class ItemsSO : public host::Asset {
 public:
  std::vector<ItemWithPrice> WithCost;
  /// When set, every item takes this type.
  std::string OverrideItemsType;

  void Describe(host::Fields& InFields) override;

  /// Null for an id that is not listed.
  const ItemWithPrice* Get(std::string_view InUID) const;

 private:
  void OnLoaded() override;

  host::Map<std::string, const ItemWithPrice*> Table;
};
