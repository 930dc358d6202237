/*
 * Works out where a weapon object appears and what modifiers its damage carries.
 */
#include "combat/units/unit.h"
#include "combat/visuals/unit_visual.h"
#include "host/core/random.h"
#include "weapons/combat_bp_base.h"

host::Vec3 CombatBPBase::RandomPointAround(const host::Vec3& InCentre, const host::Vec2& InDistanceRange) {
  // x is the near limit and y the far one: (2, 5) puts the point 2 to 5 units away.
  const float distance = host::Random::Get().Float(InDistanceRange.x, InDistanceRange.y);
  return InCentre + host::OnGround(host::Random::Get().Direction()) * distance;
}

DamageModifiers CombatBPBase::DrawDamageModifiers() const {
  // Without a unit the damage part can still begin, with default modifiers.
  return MyUnit ? MyUnit->GetDamageAttributeModifiers() : DamageModifiers();
}

host::SceneObject* CombatBPBase::GetMuzzle() const {
  // The unit is tested before its visual is read.
  return MyUnit && MyUnit->Visual ? MyUnit->Visual->GetMuzzlePoint(RelatedAbilityID) : nullptr;
}

bool CombatBPBase::MoveToMuzzle() {
  const host::SceneObject* muzzle = GetMuzzle();
  if (muzzle) Object().SetPosition(muzzle->Position());
  return muzzle != nullptr;
}
