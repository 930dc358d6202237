#pragma once

#include <functional>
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
  Physics();
  ~Physics();

  std::optional<int> LayerNamed(std::string_view InName) const;

  /// The two neither collide nor report each other from now on.
  void Ignore(Collider& InFirst, Collider& InSecond);

  void Step(float InSeconds);
  /// Forgets, without a report, the overlaps between colliders that go together, as when a whole scene does. An overlap
  /// with a collider that stays ends as usual, with its reports, when the other one leaves.
  void ForgetContactsAmong(const std::function<bool(const Collider&)>& InIsGoing);

 private:
  friend class Body;
  friend class Collider;

  struct State;

  /// Takes a collider or a body into physics or out of it, as its present state asks.
  void Refresh(Collider& InCollider);
  void Refresh(Body& InBody);

  std::unique_ptr<State> Self;
};

}  // namespace host
