/*
 * Places the orbiting pivots around their circle and renews this one's damage every second.
 * BeginPlay stops the old loop, starts another if there is a unit, spreads the pivots and forms
 * the first damage, since the loop waits before its own.
 */
#include "weapons/areas/orbital_damage.h"

#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "combat/units/unit.h"
#include "host/core/fields.h"
#include "shell/the_game_mode.h"

void OrbitalDamage::Describe(host::Fields& InFields) {
  PositionFollower::Describe(InFields);
  InFields.Required("AModifier", AModifier);
}

void OrbitalDamage::BeginPlay(Unit* InInstigator) {
  PositionFollower::BeginPlay(InInstigator);
  Refreshing.Stop();
  if (MyUnit) Refreshing = OrbitalTickTask();
  SpreadOrbiters();
  // Runs without a unit as well, and then uses default modifiers.
  FormDamage(AModifier);
}

float OrbitalDamage::GetZAngleLocalRotation(int InIndex, int InTotalAmount) {
  // Of three, indices 0, 1 and 2 get 0, 120 and 240 degrees. The test for zero avoids a division
  // by it.
  return InTotalAmount == 0 ? 0 : 360.f / InTotalAmount * InIndex;
}

void OrbitalDamage::SpreadOrbiters() {
  std::vector<host::SceneObject*> orbiters = ObjectsKeptByPlayer();
  // The kept objects can belong to other effects, which must not take up slots on the circle.
  std::erase_if(orbiters, [](const host::SceneObject* InKept) { return !InKept->GetComponent<OrbitalDamage>(); });
  const int total = static_cast<int>(orbiters.size());

  // This one takes the last slot.
  std::erase(orbiters, &Object());
  orbiters.push_back(&Object());
  for (int i = 0; i < std::ssize(orbiters); ++i) orbiters[i]->SetLocalEuler({0, 0, GetZAngleLocalRotation(i, total)});
}

host::Task OrbitalDamage::OrbitalTickTask() {
  while (IsActiveAndEnabled()) {
    co_await host::Delay(1, TheGameMode::GetCancellationToken());
    FormDamage(AModifier);
  }
}
