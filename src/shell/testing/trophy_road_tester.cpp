/*
 * Loads a trophy road from Config, adds progress to it on request and redraws UI after each
 * change; BeginTest has to load a road before progress can be added.
 */
#include "shell/testing/trophy_road_tester.h"

#include "framework/inventory/item.h"
#include "host/core/fields.h"
#include "ui/lobby/ui_trophy_road.h"
#include "ui/shared/ui_reward_panel.h"

void TEMP_TrophyRoadTester::Describe(host::Fields& InFields) {
  InFields.Required("Config", Config);
  InFields.Required("UI", UI);
  InFields.Required("RewardUI", RewardUI);
  InFields("AddProgressValue", AddProgressValue);
  InFields.Method("BeginTest", [this] { BeginTest(); });
  InFields.Method("AddProgress", [this] { AddProgress(); });
}

void TEMP_TrophyRoadTester::BeginTest() {
  // A failed load leaves MyRoad empty, and later progress and redraws are then skipped.
  MyRoad = TrophyRoadStatics::Load(Config);
  if (MyRoad) UI->BeginPlay(*MyRoad);
}

void TEMP_TrophyRoadTester::AddProgress() {
  if (!MyRoad) return;
  MyRoad->UpdateProgress(AddProgressValue);
  UI->Refresh(*MyRoad);
}

void TEMP_TrophyRoadTester::ShowReward(const Item& InReward) {
  // Showing the reward leaves the road display alone; it is redrawn when the panel closes.
  RewardUI->Show(InReward, {this, &TEMP_TrophyRoadTester::OnShowRewardClose});
}

void TEMP_TrophyRoadTester::OnShowRewardClose() {
  if (MyRoad) UI->Refresh(*MyRoad);
}
