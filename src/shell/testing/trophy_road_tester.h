/*
 * Holds the tester's references and its own TrophyRoad, and begins the test as soon as the object
 * starts.
 */
#pragma once

#include <optional>

#include "framework/core/a_manager.h"
#include "framework/inventory/trophy_road.h"
#include "host/core/ref.h"

struct Item;
class TrophyRoadConfig;
class UIRewardPanel;
class UITrophyRoad;

/// Drives a trophy road display by hand, on a road of its own.
class TEMP_TrophyRoadTester : public AManager<TEMP_TrophyRoadTester> {
 public:
  const TrophyRoadConfig* Config = nullptr;
  host::Ref<UITrophyRoad> UI;
  host::Ref<UIRewardPanel> RewardUI;
  int AddProgressValue = 1;

  // Empty until BeginTest has loaded a road; each further BeginTest replaces the value.
  std::optional<TrophyRoad> MyRoad;

  void Describe(host::Fields& InFields) override;

  void BeginTest();
  void AddProgress();
  void ShowReward(const Item& InReward);

 private:
  void OnStart() override { BeginTest(); }
  void OnShowRewardClose();
};
