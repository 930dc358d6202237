#pragma once

#include <memory>
#include <vector>

#include "abilities/ability_data.h"
#include "host/core/ref.h"

class Effect;
class EffectsController;
class Unit;

/// One owned ability level. Whenever its cooldown has run out and its condition holds, it hands its effects to its
/// side.
class Ability {
 public:
  float RemainedCooldown = 0;
  /// Built once, and handed out again at every activation.
  std::vector<std::shared_ptr<Effect>> CariedEffects;

  explicit Ability(const AbilityData& InData) { Init(InData); }
  virtual ~Ability() = default;

  const std::string& UID() const { return MyData.UID; }
  int Level() const { return MyData.Level; }
  AbilityData::EType Type() const { return MyData.Type; }
  bool bTickingAbility() const { return MyData.Cooldown > 0; }

  virtual void OnAdd(Unit& InUnit);
  virtual void Tick(float InStep);
  /// False, with the cooldown left as it is, when the condition does not hold.
  virtual bool Activate(EffectsController& InEffects);
  virtual void OnRemove(EffectsController& InEffects);
  virtual bool AreActivationConditionsMet() { return true; }

 protected:
  host::Ref<Unit> MyOwner;

 private:
  void Init(const AbilityData& InData);

  AbilityData MyData;
};
