#pragma once

#include <string>
#include <vector>

#include "framework/inventory/item.h"

namespace host {
class Fields;
}

/// One possible reward of a box. The item's `Amount` and `MaxAmount` are the least and the most that it gives.
struct GachaItem {
  ::Item Item;
  int Weight = 0;

  void Describe(host::Fields& InFields);
};

/// A box as it is authored: its rewards with their weights.
struct BoxData {
  std::string BoxUID;
  std::vector<GachaItem> RewardsList;

  void Describe(host::Fields& InFields);
};

/// Several boxes opened at once. Each entry names a box by its `UID`, and its `Amount` and `MaxAmount` bound how many
/// rewards that box gives.
struct GachaMultiBox {
  std::string UID;
  std::vector<::Item> GachaBoxes;

  void Describe(host::Fields& InFields);
};
