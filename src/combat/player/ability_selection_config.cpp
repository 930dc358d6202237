/*
 * Merges two forms of weights into one table, then draws from the given keys in proportion to
 * weight. GetAbilities repeats the single draw of GetAbilityFrom and removes each pick, so the
 * next draw shares the chances among the remaining keys.
 */
#include "combat/player/ability_selection_config.h"

#include "abilities/abilities_statics.h"
#include "host/core/fields.h"
#include "host/core/random.h"
#include "host/core/text.h"
#include "shell/config/table_index.h"

void StringIntPair::Describe(host::Fields& InFields) {
  InFields.Required("Str", Str);
  InFields.Required("Int", Int);
}

void AbilitySelectionConfig::Describe(host::Fields& InFields) {
  InFields("WeightData", WeightData);
  InFields("Weights", Weights);
}

void AbilitySelectionConfig::OnLoaded() {
  for (const StringIntPair& row : WeightData) IndexRow(*this, WeightTable, row.Str, row.Int);
  for (const auto& [uid, byLevel] : Weights) {
    // A list of [10, 14, 14] gives level 0 the weight 10, and levels 1 and 2 the weight 14 each.
    for (int level = 0; level < std::ssize(byLevel); ++level) {
      IndexRow(*this, WeightTable, AbilitiesStatics::AbilityKey(uid, level), byLevel[level]);
    }
  }
}

std::vector<std::string> AbilitySelectionConfig::GetAbilities(std::vector<std::string> InChooseFrom,
                                                              int InAmount) const {
  constexpr int MaxRounds = 11;

  std::vector<std::string> drawn;
  // A round without a pick still counts: when only keys without weight remain, the rounds run out
  // and the shorter list is returned.
  for (int round = 0; round < MaxRounds; ++round) {
    if (std::ssize(drawn) >= InAmount || InChooseFrom.empty()) return drawn;
    if (const std::optional<std::string> pick = GetAbilityFrom(InChooseFrom)) {
      std::erase(InChooseFrom, *pick);
      drawn.push_back(*pick);
    }
  }
  host::LogError("Something went wrong here!");
  return drawn;
}

std::optional<std::string> AbilitySelectionConfig::GetAbilityFrom(const std::vector<std::string>& InChooseFrom) const {
  host::Map<std::string, int> candidates;
  double sum = 0;
  for (const std::string& key : InChooseFrom) {
    const int* weight = host::FindIn(WeightTable, key);
    // A repeated key counts once, or sum would exceed the weights walked below.
    if (weight && *weight > 0 && candidates.try_emplace(key, *weight).second) sum += *weight;
  }

  const float draw = host::Random::Get().Float();
  double passed = 0;
  for (const auto& [key, weight] : candidates) {
    passed += weight;
    // With weights 10 and 14 and a draw of 0.5, 10/24 falls short and 24/24 picks the second.
    if (passed / sum >= draw) return key;
  }
  host::LogError("Unable to select! {}", host::FormatFloat(draw));
  return std::nullopt;
}
