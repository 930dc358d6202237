/*
 * Sizes a damaging circle and its particles by the ability's level, and renews the damage every
 * second. BeginPlay does the first round itself, then starts the loop, which runs until the object
 * is found inactive.
 */
#include "weapons/areas/damage_aura.h"

#include "abilities/triggers/trigger_2d_attribute_modifier_over_time.h"
#include "combat/units/unit.h"
#include "host/core/fields.h"
#include "host/physics/collider.h"
#include "host/render/particle_system.h"
#include "shell/the_game_mode.h"

void DamageAura::Describe(host::Fields& InFields) {
  PositionFollower::Describe(InFields);
  InFields.Required("PS", PS);
  InFields("DefaultRadius", DefaultRadius);
  InFields("MaxRadius", MaxRadius);
  InFields("RadiusStep", RadiusStep);
}

void DamageAura::OnCreate() {
  MyDOT = RequirePart<Trigger2DAttributeModifierOverTime>();
  MyCollider = RequirePart<host::CircleCollider>();
}

void DamageAura::BeginPlay(Unit* InInstigator) {
  PositionFollower::BeginPlay(InInstigator);
  // Comes before the test of MyUnit, so a loop from an earlier start ends even when this one has
  // no unit.
  Refreshing.Stop();
  if (!MyUnit) return;
  FormDamage(MyDOT);
  InitAura(GetAbilityLevel());
  Refreshing = OrbitalTickTask();
}

void DamageAura::InitAura(int InLevel) {
  const float growth = 1 + RadiusStep * InLevel;
  // With the defaults, level 2 gives 1.7 and level 6 gives 3.1, cut to 3. Level -1 would give 0.65
  // and is raised to 1.
  const float radius = glm::clamp(DefaultRadius * growth, DefaultRadius, MaxRadius);
  if (MyCollider) MyCollider->Radius = radius;
  PS->Radius = radius;
  PS->RadiusThickness = 0.5f + 0.15f * growth;
  // Level 0 emits 3, level -1 nothing.
  PS->Rate = (InLevel + 1) * 3.f;
}

host::Task DamageAura::OrbitalTickTask() {
  while (IsActiveAndEnabled()) {
    co_await host::Delay(1, TheGameMode::GetCancellationToken());
    FormDamage(MyDOT);
  }
}
