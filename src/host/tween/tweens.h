#pragma once

#include <cstddef>
#include <list>
#include <memory_resource>

#include "host/core/system.h"
#include "host/tween/tween_state.h"

namespace host {

/// Keeps every tween, and advances them in the order of their making.
class Tweens : public EngineSystem<Tweens> {
 public:
  TweenState& Add(Tracked& InTarget, TweenState::Action InWhat, float InSeconds);
  void KillAllOf(const Tracked& InTarget);
  /// A tween that a callback makes waits for the next step.
  void Step();

  std::size_t ActiveCount() const;

 private:
  /// Hands the memory of a tween that is over to the next one.
  std::pmr::unsynchronized_pool_resource Memory;
  std::pmr::list<TweenState> States{&Memory};
};

}  // namespace host
