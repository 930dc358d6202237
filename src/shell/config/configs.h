#pragma once

#include "abilities/abilities_config.h"
#include "combat/pickups/pickups_config.h"
#include "combat/player/ability_selection_config.h"
#include "framework/core/a_manager.h"
#include "framework/inventory/trophy_road_config.h"
#include "host/core/curve.h"
#include "shell/config/combat_config.h"
#include "shell/config/lobby_upgrades_config.h"
#include "shell/config/start_config.h"
#include "shell/config/units_config.h"

/// The root of all tuning. Each table is the path of its file, or is written in place, and none is ever null.
class Configs : public AManager<Configs> {
 public:
  static constexpr char AddressablePrefabPath[] = "Assets/_QD/Prefabs/General/Configs.prefab";

  const StartConfig* Start = nullptr;
  const AbilitiesConfig* Abilities = nullptr;
  const AbilitySelectionConfig* AbilitiesSelection = nullptr;
  const CombatConfig* Combat = nullptr;
  const UnitsConfig* Units = nullptr;
  const PickupsConfig* Pickups = nullptr;
  const TrophyRoadConfig* TrophyRoad = nullptr;
  const LobbyUpgradesConfig* LobbyUpgrades = nullptr;
  /// The hero's scale by its level.
  host::Curve LvlUpCurve;

  /// Null until it is loaded. Unlike `I`, this never makes an empty root.
  static const Configs* Find() { return Exist() ? &I() : nullptr; }
  static host::Task Load();
  /// 1 without a root.
  static float GetLvlUpScale(int InLevel);

  void Describe(host::Fields& InFields) override;
};
