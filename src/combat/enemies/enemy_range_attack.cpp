/*
 * Lets an enemy shoot in two steps: Fire starts the animation and the cooldown, and a delayed task
 * then takes the projectile from the pool. OnUpdate runs the cooldown down, and calls to Fire
 * before its end are dropped, not queued.
 */
#include "combat/enemies/enemy_range_attack.h"

#include "combat/units/unit.h"
#include "combat/visuals/unit_visual.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/text.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"
#include "weapons/combat_bp_base.h"

namespace {

/// From the start of the attack animation to the shot.
constexpr float WindUpSeconds = 0.25f;

}  // namespace

void EnemyRangeAttack::BeginPlay(Unit& InUnit, float InFirerate, float InProjectileID) {
  ProjectileID = Constants::PoolObjects::EnemyProjectilePrefix + host::FormatFloat(InProjectileID);
  MyUnit = &InUnit;
  Cooldown = QUAXStatics::CooldownFromFirerate(InFirerate);
  RemainedCooldown = 0;
  bCooldownElapsed = true;
  Object().SetActive(true);
}

void EnemyRangeAttack::OnUpdate(float InDeltaTime) {
  if (bCooldownElapsed) return;
  RemainedCooldown -= InDeltaTime;
  bCooldownElapsed = RemainedCooldown <= 0;
}

void EnemyRangeAttack::Fire() {
  if (!bCooldownElapsed || !MyUnit) return;
  RangeAttackTask(WindUpSeconds);
  if (MyUnit->Visual) MyUnit->Visual->SetAnimationTrigger("Attack");
  bCooldownElapsed = false;
  // Counted from the start of the animation, not from the shot. With a cooldown of 1 second, shots
  // leave at 0.25 and, at the earliest, 1.25 seconds.
  RemainedCooldown = Cooldown;
}

host::Task EnemyRangeAttack::RangeAttackTask(float InDelaySeconds) {
  // Read before the wait, so that a change of use during it can be noticed.
  const int use = MyUnit->UseCount();
  co_await host::Delay(InDelaySeconds, TheGameMode::GetCancellationToken());
  // A shooter killed meanwhile still shoots; its pooled object, already back as another unit, does not.
  if (MyUnit && MyUnit->UseCount() == use) FireProjectile();
}

void EnemyRangeAttack::FireProjectile() {
  // Without a visual or a muzzle, the shot starts from this object's own position.
  const host::SceneObject* muzzle = MyUnit->Visual ? MyUnit->Visual->GetMuzzlePoint() : nullptr;
  const host::SceneObject* object = TheObjectPool::Get(ProjectileID, (muzzle ? *muzzle : Object()).Position());
  if (CombatBPBase* projectile = object ? object->GetComponent<CombatBPBase>() : nullptr) projectile->BeginPlay(MyUnit);
}
