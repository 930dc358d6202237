/*
 * Adds the weapon components to the host's table of types, grouped by kind. Base classes that work
 * by themselves are listed next to the classes derived from them. Some types have no include of
 * their own here and arrive through another header.
 */
#include "weapons/components.h"

#include "host/scene/component_types.h"
#include "weapons/areas/damage_aura.h"
#include "weapons/areas/force_push.h"
#include "weapons/areas/one_time_damage.h"
#include "weapons/areas/orbital_damage.h"
#include "weapons/areas/slow_down_area.h"
#include "weapons/areas/trails.h"
#include "weapons/companions/drone.h"
#include "weapons/companions/pet.h"
#include "weapons/companions/ufo.h"
#include "weapons/explosives/grenade.h"
#include "weapons/explosives/grenade_near_with_indication.h"
#include "weapons/explosives/meteor.h"
#include "weapons/explosives/mine.h"
#include "weapons/explosives/spawn_objects_in_a_row.h"
#include "weapons/parts/apply_impulse_on_trigger.h"
#include "weapons/parts/destroy_when_outside_the_player_perception.h"
#include "weapons/parts/reset_scale_on_return_to_pool.h"
#include "weapons/parts/spawn_trigger_attrib_mf_with_combines.h"
#include "weapons/projectiles/chain_lightning.h"
#include "weapons/projectiles/laser_spawner.h"
#include "weapons/projectiles/projectile_damage_trought.h"
#include "weapons/projectiles/spawn_objects_from_muzzles.h"

void RegisterWeaponsComponents(host::ComponentTypes& InTypes) {
  InTypes.Add<CombatBPBase, PositionFollower>();
  // These are plain behaviours that don't derive from CombatBPBase, so they have no BeginPlay that
  // takes an instigator.
  InTypes.Add<ApplyImpulseOnTrigger, ApplyImpulseOnTriggerOverTime, DestroyWhenOutsideThePlayerPerception,
              ResetScaleOnReturnToPool, SpawnTriggerAttribMFWithCombines>();
  InTypes.Add<Projectile, ProjectileDamageTrought, LaserSpawner, SpawnObjectsFromMuzzles, ChainLightning>();
  InTypes.Add<DamageAura, OrbitalDamage, ForcePush, SlowDownArea, FireTrail, IceTrail, OneTimeDamage, MuzzleDamage>();
  // SpawnObjectOnTriggerEnter comes in through mine.h, which includes its base's header. It is of
  // use without Mine too: its own SpawnObjectRoutine adds nothing to the spawned object.
  InTypes.Add<Grenade, GrenadeNearWithIndication, Meteor, SpawnObjectOnTriggerEnter, Mine, SpawnObjectsInARow>();
  InTypes.Add<Drone, UFO, Pet>();
}
