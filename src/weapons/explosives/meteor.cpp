/*
 * Places the meteor at an offset from one random point, moves it in a straight line to another,
 * and spawns the explosion on arrival. BeginPlay forms the damage before the fall, and the tween's
 * completion runs EndPlay.
 */
#include "weapons/explosives/meteor.h"

#include "combat/units/unit.h"
#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/tween/tween.h"
#include "weapons/parts/spawn_trigger_attrib_mf_with_combines.h"

void Meteor::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields("InitialPosOffset", InitialPosOffset);
  InFields("Duration", Duration);
  InFields("RadiusRangeAroundTheInstigator", RadiusRangeAroundTheInstigator);
  InFields.Required("SpawnOnDestroy", SpawnOnDestroy);
}

void Meteor::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  host::KillTweens(Object());
  if (!MyUnit) return;
  FormDamage(SpawnOnDestroy);
  // Each call to GetAimPos draws a new point, so the start isn't simply the landing point plus the
  // offset, and the fall slants differently each time.
  Object().SetPosition(GetAimPos(*MyUnit) + InitialPosOffset);
  host::TweenPosition(Object(), GetAimPos(*MyUnit), Duration).Eased(host::Ease::Linear).OnComplete([this] {
    EndPlay();
  });
}

void Meteor::EndPlay() {
  if (SpawnOnDestroy) SpawnOnDestroy->SpawnPlease(Object().Position());
  host::KillTweens(Object());
  ExtensionMethods::CustomDestroy(Object());
}

host::Vec3 Meteor::GetAimPos(const Unit& InInstigator) const {
  // Both ends of the range are the same number, so the distance is fixed and only the angle
  // varies.
  return RandomPointAround(InInstigator.Position(), host::Vec2(RadiusRangeAroundTheInstigator));
}
