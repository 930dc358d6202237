/*
 * Starts a shot so that its straight path passes the object's old position at a set distance.
 */
#include "weapons/projectiles/projectile_damage_trought.h"

#include "framework/core/extension_methods.h"

void ProjectileDamageTrought::Describe(host::Fields& InFields) {
  Projectile::Describe(InFields);
  InFields("SpawnPosOffsetRange", SpawnPosOffsetRange);
  InFields("PosOffset", PosOffset);
  InFields("outline", outline);
}

void ProjectileDamageTrought::BeginPlay(Unit* InInstigator) {
  const host::Vec2 aside = host::Random::Get().Direction();
  const host::Vec2 flight = ExtensionMethods::Rotate(aside, 90);
  const host::Vec2 passingPoint = host::Vec2(Object().Position()) + aside * SpawnPosOffsetRange;
  // With `aside` (1, 0) and a range of 2, the passing point lies 2 to the right, and the start 15
  // back from it along the flight.
  Object().SetPosition(host::OnGround(passingPoint - flight * PosOffset));
  Projectile::BeginPlay(InInstigator, flight, false);
}

void ProjectileDamageTrought::ToggleOutline(bool bEnable) {
  if (outline) outline->SetEnabled(bEnable);
}
