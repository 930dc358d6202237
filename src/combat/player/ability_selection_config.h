#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/containers.h"
#include "host/scene/asset.h"

/// A weight under the key of an ability level.
struct StringIntPair {
  std::string Str;
  int Int = 0;

  void Describe(host::Fields& InFields);
};

/// How likely each ability level is to be offered. A level without a weight never is.
///
///     { "Weights": { "AB_GUN": [10, 14, 14] }, "WeightData": [{ "Str": "AB_LUCK_0", "Int": 2 }] }
class AbilitySelectionConfig : public host::Asset {
 public:
  std::vector<StringIntPair> WeightData;
  /// The short form: by ability, from level 0.
  host::Map<std::string, std::vector<int>> Weights;

  /// Both forms, by key.
  host::Map<std::string, int> WeightTable;

  void Describe(host::Fields& InFields) override;

  /// Draws keys without repetition.
  std::vector<std::string> GetAbilities(std::vector<std::string> InChooseFrom, int InAmount) const;
  std::optional<std::string> GetAbilityFrom(const std::vector<std::string>& InChooseFrom) const;

 private:
  void OnLoaded() override;
};
