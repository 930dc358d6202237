#pragma once

#include "host/core/containers.h"
#include "host/core/ref.h"
#include "host/core/task.h"

class Unit;

/// Units in the order of their joining: those of one side, or those within an area.
using UnitSet = host::Set<host::Ref<Unit>>;

/// A unit for as long as its present use lasts. A `Ref` would follow a pooled enemy into its next use.
class UnitLife {
 public:
  UnitLife() = default;
  explicit UnitLife(Unit& InUnit);

  /// Null once the unit has been ended or destroyed.
  Unit* Get() const;

 private:
  host::Ref<Unit> Target;
  host::CancelToken Life;
};
