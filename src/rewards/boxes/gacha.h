#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/inventory/item.h"
#include "host/scene/behaviour.h"
#include "rewards/boxes/gacha_box.h"
#include "rewards/boxes/gacha_data.h"

class GachaConfigSO;

/// Opens the boxes and multi-boxes of a configuration. It keeps nothing between openings.
class Gacha : public host::Behaviour {
 public:
  std::vector<GachaMultiBox> MultiBoxes;
  std::vector<GachaBox> GachaBoxes;

  /// Builds the boxes anew; none without a configuration.
  void Init(const GachaConfigSO* InConfig);

  /// None for an unknown box.
  std::optional<std::vector<Item>> OpenBox(std::string_view InBoxUID, int InAmount) const;
  /// Each box of the multi-box, drawn a random number of times from its `Amount` up to but without its `MaxAmount`.
  /// A box that does not exist gives nothing.
  std::vector<Item> OpenMultiBox(std::string_view InUID) const;
  /// Null for an empty or unknown id.
  const GachaMultiBox* GetMultiBox(std::string_view InUID) const;
  /// None for an unknown box or one without rewards.
  std::optional<std::vector<Item>> GetPossibleReward(std::string_view InBoxUID) const;

 private:
  const GachaBox* FindBox(std::string_view InBoxUID) const;
};
