#pragma once

#include "weapons/combat_bp_base.h"

class PoolObject;
class Trigger2DAttributeModifier;
class Trigger2DAttributeModifierOverTime;

/// One patch of a harmful trail behind the instigator. It is larger and lasts longer with each level.
class FireTrail : public CombatBPBase {
 public:
  host::Ref<PoolObject> m_poolObj;
  host::Ref<Trigger2DAttributeModifierOverTime> m_triggerAttributeMF;
  /// Seconds.
  float m_initialLifetime = 1;
  float m_lifetimePerLevel = 0.5f;
  float m_initialScale = 1;
  float m_scalePerLevel = 0.25f;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;
};

/// A patch of trail that also slows.
class IceTrail : public FireTrail {
 public:
  host::Ref<Trigger2DAttributeModifier> m_slowDownPart;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;
};
