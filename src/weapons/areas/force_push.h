#pragma once

#include "weapons/position_follower.h"

namespace host {
class CircleCollider;
}

class ApplyImpulseOnTrigger;
class Trigger2DAttributeModifier;

/// Throws back everything around the instigator. Without its ability it acts at full strength.
class ForcePush : public PositionFollower {
 public:
  host::Ref<host::SceneObject> VFX;
  /// These three are multiplied by a factor that grows with the level, up to `MaxLevelCoef`.
  float DefaultVFXScale = 0;
  float DefaultImpulseMagnitude = 2;
  float DefaultRadius = 2;
  float MaxLevelCoef = 2.5f;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;

  void InitForLevel(int InLevel);
  void InitSeparateEffect() { InitForLevel(LevelWithoutAbility); }

 private:
  static constexpr int LevelWithoutAbility = 7;

  void OnCreate() override;

  host::Ref<ApplyImpulseOnTrigger> ImpulseComp;
  host::Ref<host::CircleCollider> MyCollider;
  host::Ref<Trigger2DAttributeModifier> AM;
};
