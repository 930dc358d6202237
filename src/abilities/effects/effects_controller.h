#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/effects/effect.h"

/// The effects of one side. It shares each with the ability that carries it, and outlasts that ability by a tick.
class EffectsController {
 public:
  /// The set is its owner's, and must outlive this.
  explicit EffectsController(const UnitSet& InUnits) : MyUnits(InUnits) {}

  /// A one-time effect acts at once; a persistent one waits for the next tick.
  void AddEffect(std::shared_ptr<Effect> InEffect);
  void AddEffect(std::string_view InEffectUID);
  void AddEffect(const EffectData& InData);
  /// At the next tick. One that is still waiting to be added never acts. One queued twice is taken off once, and
  /// the second time is reported.
  void RemoveEffect(const std::shared_ptr<Effect>& InEffect);

  /// The three steps below, in their order.
  void Tick(float InStep);
  void ProcessRemoveEffect();
  void ProcessAddEffect();
  void TickEffects(float InStep);

  /// Of the active persistent effects.
  int GetEffectAmount(std::string_view InEffectUID) const;
  std::vector<host::SceneObject*> GetEffectsRelatedGameObjects() const;

  /// Takes everything off.
  void EndPlay();

 private:
  using Effects = std::vector<std::shared_ptr<Effect>>;

  bool IsActive(const std::shared_ptr<Effect>& InEffect) const;
  bool Unlist(const std::shared_ptr<Effect>& InEffect);
  /// False when there is no active unique effect to take the new one's duration.
  bool ProlongActive(const Effect& InNewEffect);
  void ApplyToUnits(Effect& InEffect);

  host::Map<std::string, Effects> AllEffects;
  Effects TickingEffects;
  Effects ToAdd;
  Effects ToRemove;
  const UnitSet& MyUnits;
  /// A stack of the copies of `MyUnits` that are being walked, kept for its memory.
  std::vector<UnitLife> Walked;
};
