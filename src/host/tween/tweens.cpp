/*
 * Owns the states of all tweens and moves them on once per step. Killing only marks a state as no
 * longer live, and the end of `Step` frees it, so a callback can kill or add tweens while the list
 * is being walked.
 */
#include "host/tween/tweens.h"

#include <algorithm>

#include "host/core/clock.h"

namespace host {

TweenState& Tweens::Add(Tracked& InTarget, TweenState::Action InWhat, float InSeconds) {
  return States.emplace_back(InTarget, std::move(InWhat), InSeconds);
}

void Tweens::KillAllOf(const Tracked& InTarget) {
  const Ref<const Tracked> target = &InTarget;
  for (TweenState& state : States) {
    if (state.Target.Identity() == target.Identity() && state.IsLive()) state.Kill();
  }
}

void Tweens::Step() {
  // Done before anything advances, so a sequence with a lost target in one of its steps runs no
  // more callbacks.
  for (TweenState& state : States) {
    if (state.IsLive() && !state.Target) state.Kill();
  }

  const Clock& clock = Clock::Get();
  auto state = States.begin();
  // The count is fixed beforehand: new tweens join at the back, and a list's iterators survive
  // that. Held tweens are left to their sequence.
  for (std::size_t left = States.size(); left > 0; --left, ++state) {
    if (state->IsLive() && !state->Holder) state->Advance(state->bUnscaled ? clock.UnscaledDelta() : clock.Delta());
  }

  States.remove_if([](const TweenState& InState) { return !InState.IsLive(); });
}

std::size_t Tweens::ActiveCount() const { return std::ranges::count_if(States, &TweenState::IsLive); }

}  // namespace host
