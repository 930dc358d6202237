/*
 * Registers the component types of a combat run with the host's registry: the controllers, units,
 * attacks, pickups, visuals and ground. AllComponents calls it once while it builds the full list.
 */
#include "combat/components.h"

#include "combat/enemies/combat_enemies_controller.h"
#include "combat/enemies/enemy_melee_attack.h"
#include "combat/enemies/enemy_range_attack.h"
#include "combat/enemies/enemy_unit.h"
#include "combat/ground/environment.h"
#include "combat/ground/environment_block.h"
#include "combat/pickups/combat_pickup_spawner.h"
#include "combat/pickups/experience_pickups_controller.h"
#include "combat/pickups/keep_near_the_player.h"
#include "combat/pickups/pickup_kinds.h"
#include "combat/player/combat_player_controller.h"
#include "combat/player/player_markers.h"
#include "combat/player/player_perception.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/units/unit_range_indication.h"
#include "combat/units/vfx_freeze.h"
#include "combat/visuals/blink_on_damage.h"
#include "combat/visuals/boss_unit_visual.h"
#include "combat/visuals/buggy_wheel_rotation.h"
#include "combat/visuals/parts_explosion.h"
#include "combat/visuals/player_unit_visual.h"
#include "host/scene/component_types.h"

// A new combat component needs its type in one of these calls and its header among the includes,
// or content that names it will not find it.
void RegisterCombatComponents(host::ComponentTypes& InTypes) {
  InTypes.Add<CombatGameStateController>();
  // Unit is listed on its own, and EnemyUnit, which derives from it, again below: each template
  // argument stands for just the type it names.
  InTypes.Add<Unit, Movement2D, UnitStates, UnitRangeIndication, VFXFreeze>();
  InTypes.Add<CombatPlayerController, PlayerUnit, PlayerPerception, PickupTrigger, PlayerEnvironmentBuilderTrigger>();
  InTypes.Add<CombatEnemiesController, EnemyUnit, EnemyMeleeAttack, EnemyRangeAttack>();
  InTypes.Add<ExperiencePickupsController, CombatPickupSpawner, KeepNearThePlayer, Pickup>();
  InTypes
      .Add<Pickup_AddEffectToEnemies, Pickup_AddEffectToPlayer, Pickup_XPMagnet, Pickup_BonusAbilities, Pickup_Item>();
  InTypes.Add<UnitVisual, UnitVisualWithMultipleMuzzles, BossUnitVisual, PlayerUnitVisual, GunVisual>();
  // BuggyWheelRotation is the one type here that lives in a namespace, so it has to be qualified.
  InTypes.Add<BlinkOnDamage, PartsExplosion, Veltro::BuggyWheelRotation>();
  InTypes.Add<Environment, InfiniteEnvironmentBuilder, EnvironmentBlock, EnvironmentBlockSideTrigger>();
}
