#pragma once

#include <string_view>
#include <vector>

#include "abilities/effects/effect_data.h"
#include "abilities/unit_set.h"

namespace host {
class SceneObject;
}

/// One effect row at work on the units of a side. `EffectsFactory` builds its kinds.
class Effect : public host::Tracked {
 public:
  float RemainedDuration = 0;
  /// The spawned objects that go when the effect does.
  std::vector<host::Ref<host::SceneObject>> RelatedObjects;

  explicit Effect(EffectData InData) : MyData(std::move(InData)) {}
  virtual ~Effect() = default;

  EffectData::EType Type() const { return MyData.Type; }
  const std::string& UID() const { return MyData.UID; }
  float Duration() const { return MyData.Duration; }
  bool IsPersistent() const { return Type() == EffectData::EType::PERSISTENT; }
  /// A unique effect prolongs an active one of its key, where any other stacks.
  bool IsUnique() const { return MyData.Number(1) != 0; }
  bool IsProlonged() const { return Duration() > 0; }
  bool IsDurationElapsed() const { return RemainedDuration <= 0; }
  Unit* FirstOwner() const { return AffectedUnits.empty() ? nullptr : AffectedUnits.front().Get(); }

  virtual void OnAdd(Unit& InUnit);
  virtual void Tick(float InStep);
  virtual void OnRemove() { AffectedUnits.clear(); }
  /// Reads the row, once, before anything else is called.
  virtual void InitVals() { RemainedDuration = Duration(); }
  virtual std::string_view KindName() const = 0;

 protected:
  const EffectData MyData;
  /// A unit that got the effect twice is listed twice.
  std::vector<UnitLife> AffectedUnits;
};
