#pragma once

#include <string_view>

#include "abilities/combat_ability_system.h"
#include "combat/enemies/combat_enemies_controller.h"
#include "combat/enemies/enemy_unit.h"
#include "combat/player/combat_player_controller.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "framework/pool/the_object_pool.h"
#include "shell/config/configs.h"
#include "shell/profile/user_controller.h"
#include "shell/the_game_mode.h"
#include "support/host_test.h"

/// The game's rules on the real host, in a bare scene with no screens and with the small tables of
/// `support/game/content`. A test starts in the lobby. No enemy or pickup comes by itself, and no offer pauses the
/// game.
class GameTest : public HostTest {
 protected:
  using EAttribute = Attribute::EType;

  GameTest();
  void SetUp() override { Launch(); }

  /// Starts the game anew on the same save, and waits for the lobby.
  void Launch();
  /// The same with one table written over: `LaunchWith("combat", "{...}")`.
  void LaunchWith(std::string_view InTable, std::string_view InText);

  /// Also waits for the hero's model.
  void StartRun();
  /// Ends the run if it is not over, waits for its result and goes back.
  void ReturnToLobby();

  static TheGameMode& Mode() { return TheGameMode::I(); }
  static UserController& User() { return *TheGameMode::Profile(); }
  /// Not `Run`, which a test has already.
  static CombatGameStateController& Combat() { return *TheGameMode::Run(); }
  static CombatEnemiesController& Horde() { return *Combat().EnemiesController; }
  static CombatAbilitySystem& Abilities() { return *Combat().AbilitySystem; }
  static PlayerUnit& Hero() { return *TheGameMode::Player(); }

  static EnemyUnit& SpawnEnemy(std::string_view InUID, host::Vec2 InPosition);
  static float ValueOf(const Unit& InUnit, EAttribute InKind) { return InUnit.Attributes->GetAttributeValue(InKind); }
  static float HealthOf(const Unit& InUnit) { return ValueOf(InUnit, EAttribute::HEALTH); }
  static void ChangeHealth(Unit& InUnit, float InChange);
  static void Kill(Unit& InUnit) { ChangeHealth(InUnit, -HealthOf(InUnit)); }
  static int AmountOf(std::string_view InType, std::string_view InUID);
  /// The tags of the pools that have an object out.
  static std::vector<std::string> PoolsInUse();
};
