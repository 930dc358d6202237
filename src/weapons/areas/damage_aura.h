#pragma once

#include "weapons/position_follower.h"

namespace host {
class CircleCollider;
class ParticleSystem;
}  // namespace host

class Trigger2DAttributeModifierOverTime;

/// Burns whatever stays near the instigator, in a circle that grows with the level.
class DamageAura : public PositionFollower {
 public:
  host::Ref<host::ParticleSystem> PS;
  float DefaultRadius = 1;
  float MaxRadius = 3;
  /// The share of `DefaultRadius` that a level adds.
  float RadiusStep = 0.35f;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;
  void InitAura(int InLevel);

 private:
  void OnCreate() override;
  /// Draws for a critical hit anew every second.
  host::Task OrbitalTickTask();

  host::Ref<Trigger2DAttributeModifierOverTime> MyDOT;
  host::Ref<host::CircleCollider> MyCollider;
  host::Task Refreshing;
};
