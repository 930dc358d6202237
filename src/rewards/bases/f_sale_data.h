#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/inventory/item.h"

/// A sale offer: what it gives, its product in the store, its price, and the players to whom it applies.
struct FSaleData {
  std::string UID;
  std::vector<Item> SalesContent;
  /// The store's id of the product.
  std::string SKU;
  std::optional<Item> Cost;
  /// Seconds.
  double Duration = 0;
  int Priority = 0;
  int Profit = 0;
  /// The range of the player's combat count in which it applies.
  int MinCombats = 0;
  int MaxCombats = 0;

  void Describe(host::Fields& InFields);
};
