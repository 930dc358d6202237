#pragma once

#include <string>

#include "abilities/attributes/attribute_modifier.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

/// Sets off a weapon's explosions, and folds the instigator's damage modifiers into each.
class SpawnTriggerAttribMFWithCombines : public host::Behaviour {
 public:
  /// The explosion's pool tag.
  std::string PoolObjectUID;
  float SpawnObjectScale = 1;

  DamageModifiers CombineWith;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(const DamageModifiers& InCombineWith) { CombineWith = InCombineWith; }
  void SpawnPlease(const host::Vec3& InPosition) const;
};
