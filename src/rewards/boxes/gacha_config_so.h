#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/inventory/item.h"
#include "host/core/containers.h"
#include "host/scene/asset.h"
#include "rewards/boxes/gacha_data.h"

/// The boxes and multi-boxes that a `Gacha` opens.
class GachaConfigSO : public host::Asset {
 public:
  std::vector<GachaMultiBox> MultiBoxes;
  std::vector<BoxData> Boxes;

  void Describe(host::Fields& InFields) override;

  /// Null for an id that no box has.
  const BoxData* Get(std::string_view InBoxUID) const;
  /// The first of that id; null for an empty one.
  const GachaMultiBox* GetMultiBox(std::string_view InUID) const;

 private:
  void OnLoaded() override;

  /// The first box of each id.
  host::Map<std::string, const BoxData*> Table;
};

/// The same tables as a plain record, for whoever wants to carry them outside an asset.
struct GachaConfig {
  std::vector<Item> MultiBoxes;
  std::vector<BoxData> Data;

  void Describe(host::Fields& InFields);
};
