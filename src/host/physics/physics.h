#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "host/core/system.h"
#include "host/physics/body.h"
#include "host/physics/collider.h"

namespace host {

/// Moves the bodies, finds the overlaps and reports both. The layers come from the content's `physics.json`:
///
///     { "Layers": { "Player": 6, "Enemy": 7 }, "Meet": [["Player", "Enemy"], ["Enemy", "Enemy"]] }
///
/// Without that file every layer meets every other.
class Physics : public EngineSystem<Physics> {
 public:
  static constexpr int LayerCount = 32;

  Physics();
  ~Physics();

  std::optional<int> LayerNamed(std::string_view InName) const;
  bool LayersMeet(int InFirst, int InSecond) const;

  /// The two neither collide nor report each other from now on.
  void Ignore(Collider& InFirst, Collider& InSecond);

  void Step(float InSeconds);

 private:
  friend class Body;
  friend class Collider;

  class Contacts;
  class Solids;
  class Triggers;
  struct State;

  /// Takes a collider or a body into physics or out of it, as its present state asks.
  void Refresh(Collider& InCollider);
  void Refresh(Body& InBody);

  std::unique_ptr<State> Self;
};

}  // namespace host
