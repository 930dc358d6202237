/*
 * Changes only the target and the facing of the base grenade's throw. The base's BeginPlay calls
 * GetAimPos, which draws the landing point and marks it before the flight begins.
 */
#include "weapons/explosives/grenade_near_with_indication.h"

#include "combat/units/unit.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/fields.h"

void GrenadeNearWithIndication::Describe(host::Fields& InFields) {
  Grenade::Describe(InFields);
  InFields("RadiusRange", RadiusRange);
  InFields("IndicationObject", IndicationObject);
}

void GrenadeNearWithIndication::BeginPlay(Unit* InInstigator) {
  Grenade::BeginPlay(InInstigator);
  // Read after the base has moved the shell to its starting place; before that call it would still
  // be the old position.
  PrevPos = Object().Position();
}

host::Vec3 GrenadeNearWithIndication::GetAimPos(const Unit* InInstigator) {
  const Unit* enemy = InInstigator ? InInstigator->NearestEnemy.Get() : nullptr;
  const host::Vec3 landing = RandomPointAround(enemy ? enemy->Position() : Object().Position(), RadiusRange);
  SpawnIndication(landing);
  return landing;
}

void GrenadeNearWithIndication::SpawnIndication(const host::Vec3& InPos) const {
  if (!IndicationObject.empty()) TheObjectPool::Get(IndicationObject, InPos);
}

void GrenadeNearWithIndication::OnUpdate(float InDeltaTime) {
  const host::Vec3 flown = Object().Position() - PrevPos;
  // Below a length of 0.0001 (1e-8 squared) there is no usable direction yet, so the facing stays
  // as it was.
  if (host::SqrLength(flown) >= 1e-8f) Object().SetUp(flown);
}
