/*
 * Reads one list of items from content, under the field name InitialInventory, and exposes it
 * directly.
 */
#pragma once

#include <vector>

#include "framework/inventory/item.h"
#include "host/core/fields.h"
#include "host/scene/asset.h"

/// What a new player owns.
class StartConfig : public host::Asset {
 public:
  std::vector<Item> InitialInventory;

  void Describe(host::Fields& InFields) override { InFields("InitialInventory", InitialInventory); }
};
