#pragma once

#include <string>
#include <vector>

#include "host/core/containers.h"
#include "host/scene/behaviour.h"

class AbilitySelectionConfig;

/// Draws many offers when it starts, and logs each ability's share of them.
class TEMP_WeightChanceTester : public host::Behaviour {
 public:
  const AbilitySelectionConfig* Config = nullptr;
  /// Level keys, such as "AB_GUN_1".
  std::vector<std::string> AvailableAbilities;
  int TestCycles = 10;

  host::Map<std::string, int> ActualAmount;
  int CurrentTestCounter = 0;

  void Describe(host::Fields& InFields) override;

  void Test();

 private:
  void OnStart() override { Test(); }
};
