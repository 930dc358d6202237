/*
 * Two flows run side by side after BeginPlay: OnUpdate moves the object along its orbit, and
 * UFOTickTask switches the beam on and off. The task reads Cooldown and the token, so BeginPlay
 * prepares both before starting it.
 */
#include "weapons/companions/ufo.h"

#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "combat/units/unit.h"
#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/physics/collider.h"

void UFO::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields("RadiusCurve", RadiusCurve);
  InFields("RotateSpeedDegrees", RotateSpeedDegrees);
  InFields("FireAndCooldown", FireAndCooldown);
  InFields.Required("RayAndTrail", RayAndTrail);
}

void UFO::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  MyAttribModifier = RequirePart<Trigger2DAttributeModifier>();
  MyCollider = RequirePart<host::CircleCollider>();
  // With y = 4, level 1 rests for 3 seconds. From level 4 on the clamp gives 0, and the beam no
  // longer goes off between rounds.
  Cooldown = FireAndCooldown.y * (1 - host::Clamp01(0.25f * GetAbilityLevel()));

  const int index = GetObjectIndex<UFO>();
  // Spreads up to three of them evenly over the circle, at 0, 120 and 240 degrees.
  CurrentAngle = index * 120.f;
  ElapsedTime = index * RadiusCurve.LastKeyTime();
  // Cancels the token of an earlier round first, so that its task doesn't go on switching the beam
  // beside the new one.
  ToggleCancelationToken(true);
  UFOTickTask();
}

void UFO::OnUpdate(float InDeltaTime) {
  if (MyUnit) Object().SetPosition(CalculatePos(InDeltaTime));
}

host::Vec3 UFO::CalculatePos(float InDeltaTime) {
  ElapsedTime += InDeltaTime;
  CurrentAngle += RotateSpeedDegrees * InDeltaTime;
  if (CurrentAngle >= 360) CurrentAngle = 0;
  // An angle of 90 at a radius of 3 lies 3 units to the left of the instigator.
  const host::Vec2 offset = ExtensionMethods::Rotate({0, 1}, CurrentAngle) * RadiusCurve.Evaluate(ElapsedTime);
  return host::OnGround(host::Vec2(MyUnit->Position()) + offset);
}

void UFO::ToggleCancelationToken(bool bOn) {
  CTokenSrc.Cancel();
  if (bOn) CTokenSrc.Renew();
}

host::Task UFO::UFOTickTask() {
  while (IsActiveAndEnabled()) {
    // Formed anew for each burn, so a change in the instigator's damage counts from the next one.
    FormDamage(MyAttribModifier);
    ToggleBeam(true);
    co_await host::Delay(FireAndCooldown.x, CTokenSrc.Token());
    if (Cooldown <= 0) continue;
    ToggleBeam(false);
    co_await host::Delay(Cooldown, CTokenSrc.Token());
  }
}

void UFO::ToggleBeam(bool bOn) {
  if (MyCollider) MyCollider->SetEnabled(bOn);
  RayAndTrail->SetActive(bOn);
}
