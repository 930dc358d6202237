/*
 * Flies a shot in a straight line and, on a touch, can push the unit that it meets and end the
 * shot. Starting it picks a direction, either given by the caller or turned at random from the
 * nearest enemy, and stores it. Each update then moves along that direction, and a touch reads it
 * again for the push.
 */
#include "weapons/projectiles/projectile.h"

#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "combat/units/unit.h"
#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/core/log.h"

void Projectile::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields("MoveSpeed", MoveSpeed);
  InFields("RandomDirectionOffset", RandomDirectionOffset);
  InFields("bDestroyOnTrigger", bDestroyOnTrigger);
  InFields("ApplyImpluse", ApplyImpluse);
}

void Projectile::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  if (!MoveToMuzzle()) host::LogWarning("Transform was destroyed");

  const host::Vec2 aim = MyUnit ? MyUnit->NearestEnemyDirection : host::Vec2(0);
  const float turn = host::Random::Get().Float(RandomDirectionOffset.x, RandomDirectionOffset.y);
  BeginPlay(InInstigator, ExtensionMethods::Rotate(aim, turn), true);
}

void Projectile::BeginPlay(Unit* InInstigator, const host::Vec2& InMoveDirection, bool bSetToUnitMuzzle) {
  MyUnit = InInstigator;
  // ProjectileDamageTrought passes false, as the move would undo the start that it has just set.
  if (bSetToUnitMuzzle) MoveToMuzzle();
  MyMoveDirection = host::OnGround(InMoveDirection);
  Object().SetUp(MyMoveDirection);
  FormDamage(MyAttribMFCaried);
}

void Projectile::EndPlay() { ExtensionMethods::CustomDestroy(Object()); }

void Projectile::OnCreate() { MyAttribMFCaried = RequirePart<Trigger2DAttributeModifier>(); }

void Projectile::OnUpdate(float InDeltaTime) {
  Object().SetPosition(Object().Position() + MyMoveDirection * (MoveSpeed * InDeltaTime));
}

void Projectile::OnTriggerEnter(host::Collider& InOther) {
  if (Unit* unit = ApplyImpluse.Magnitude != 0 ? Unit::Of(InOther) : nullptr) {
    ApplyImpluse.Direction = host::Vec2(MyMoveDirection);
    unit->Movement->ApplyImpulse(ApplyImpluse);
  }
  // Outside the unit check, so a touch on something other than a unit ends the flight too.
  if (bDestroyOnTrigger) EndPlay();
}
