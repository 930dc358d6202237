/*
 * Throws the object along a three-point path and sets off an explosion at its end. BeginPlay loads
 * the damage into the spawning part, places the grenade, then asks GetAimPos for the target. The
 * tween's completion calls EndPlay. GetAimPos is virtual, so a derived grenade can change the
 * target and keep the rest of the throw.
 */
#include "weapons/explosives/grenade.h"

#include "combat/units/unit.h"
#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/tween/tween.h"
#include "weapons/parts/spawn_trigger_attrib_mf_with_combines.h"

namespace {

/// How far it is thrown with no enemy to aim at.
constexpr host::Vec2 BlindThrow{5, 8};

}  // namespace

void Grenade::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields("SpawnPosOffset", SpawnPosOffset);
  InFields("MiddlePointHeightOffset", MiddlePointHeightOffset);
  InFields("Duration", Duration);
}

void Grenade::OnCreate() { SpawnOnDestroy = RequirePart<SpawnTriggerAttribMFWithCombines>(); }

void Grenade::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  FormDamage(SpawnOnDestroy);
  // Must come before GetPath, which starts from the current position.
  if (!MoveToMuzzle()) Object().SetPosition(Object().Position() + SpawnPosOffset);

  // An object that is used again may still have a tween, which would pull it off the new path.
  host::KillTweens(Object());
  const auto path = GetPath(Object().Position(), GetAimPos(InInstigator));
  host::TweenPath(Object(), path, Duration).Eased(host::Ease::Linear).OnComplete([this] { EndPlay(); });
}

void Grenade::EndPlay() {
  // Spawns while the position is still the landing point, before the object is given up.
  if (SpawnOnDestroy) SpawnOnDestroy->SpawnPlease(Object().Position());
  host::KillTweens(Object());
  ExtensionMethods::CustomDestroy(Object());
}

host::Vec3 Grenade::GetAimPos(const Unit* InInstigator) {
  // The position is read once, so the grenade doesn't follow an enemy that walks away.
  if (InInstigator && InInstigator->NearestEnemy) return InInstigator->NearestEnemy->Position();
  return RandomPointAround(InInstigator ? InInstigator->Position() : Object().Position(), BlindThrow);
}

std::array<host::Vec3, 3> Grenade::GetPath(const host::Vec3& InStartPos, const host::Vec3& InEndPos) const {
  // From (0, 0, 0) to (4, 0, 0) with an offset of 3, the middle point is (2, 0, 3).
  return {InStartPos, (InStartPos + InEndPos) / 2.f + host::Vec3(0, 0, MiddlePointHeightOffset), InEndPos};
}
