/*
 * Draws offers of three abilities TestCycles times, counts how often each key comes up and logs
 * that count over the slots drawn.
 */
#include "shell/testing/weight_chance_tester.h"

#include "combat/player/ability_selection_config.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/core/text.h"

void TEMP_WeightChanceTester::Describe(host::Fields& InFields) {
  InFields.Required("Config", Config);
  InFields("AvailableAbilities", AvailableAbilities);
  InFields("TestCycles", TestCycles);
}

void TEMP_WeightChanceTester::Test() {
  constexpr int OfferSize = 3;
  ActualAmount.clear();
  for (int cycle = 0; cycle < TestCycles; ++cycle) {
    for (const std::string& key : Config->GetAbilities(AvailableAbilities, OfferSize)) ++ActualAmount[key];
    CurrentTestCounter += OfferSize;
  }
  for (const auto& [key, count] : ActualAmount) {
    // In a first run of 10 cycles the divisor is 30, so a key drawn 6 times has a share of 0.2.
    host::LogWarning("{}  chance -> {}", key,
                     host::FormatFloat(static_cast<float>(count) / static_cast<float>(CurrentTestCounter)));
  }
}
