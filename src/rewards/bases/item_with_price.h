#pragma once

#include <optional>
#include <string>

#include "framework/inventory/item.h"

/// An item, and what it costs.
struct ItemWithPrice {
  Item Data;
  std::optional<Item> Cost;

  ItemWithPrice() = default;
  /// With no cost.
  ItemWithPrice(std::string InType, std::string InUID, int InAmount)
      : Data{std::move(InType), std::move(InUID), InAmount} {}

  void Describe(host::Fields& InFields);
  /// That of its `Data`.
  std::string ToString() const { return Data.ToString(); }

  /// Both keep this one's item and cost, and add or take away the other's amounts.
  ItemWithPrice operator+(const ItemWithPrice& InOther) const;
  ItemWithPrice operator-(const ItemWithPrice& InOther) const;
};
