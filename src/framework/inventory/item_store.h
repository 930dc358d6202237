#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/inventory/item.h"
#include "host/core/containers.h"
#include "host/core/event.h"

/// An inventory: items by type and id, in the order in which they first came. It reports every change.
class ItemStore {
 public:
  using ItemsByUID = host::Map<std::string, Item>;
  /// The item after the change, the signed change, and whether to show it at once rather than animated.
  using OnItemChanged = host::Event<const Item&, int, bool>;

  struct Removal {
    bool bRemoved = false;
    /// Its amount is what is left after a removal, and what was lacking after a refusal.
    Item Remained;

    explicit operator bool() const { return bRemoved; }
  };

  OnItemChanged EventOnItemChanged;

  host::Map<std::string, ItemsByUID> Data;

  void Describe(host::Fields& InFields);

  /// An amount stops at the 32-bit limit.
  void Add(const Item& InItemToAdd, bool bInstant = true);
  void Add(const std::vector<Item>& InItems, bool bInstant = true);

  /// Takes all of the amount or nothing.
  Removal Remove(std::string_view InType, std::string_view InUID, int InAmount, bool bInstant = true,
                 bool bRemoveIfZero = false);
  Removal Remove(const Item& InItem, bool bInstant = true, bool bRemoveIfZero = false);
  /// Tries each, whatever became of the others, and gives the `Remained` of each.
  std::vector<Item> Remove(const std::vector<Item>& InItemsToRemove, bool bRemoveIfZero = false);
  /// Without an event.
  void Clear() { Data.clear(); }

  bool Has(std::string_view InType, std::string_view InUID, int InAmount) const;
  bool Has(const Item& InItem) const { return Has(InItem.Type, InItem.UID, InItem.Amount); }

  /// Null for what is not there. The pointer is good until the inventory next changes.
  const ItemsByUID* Get(std::string_view InType) const;
  const Item* Get(std::string_view InType, std::string_view InUID) const;
  const Item* Get(const Item& InItem) const { return Get(InItem.Type, InItem.UID); }

 private:
  void RemoveIfZero(const Item& InItem);
};
