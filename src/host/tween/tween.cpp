/*
 * Implements the handles by which game code sets up, chains and kills tweens, and the building of
 * sequences. A handle only refers to a state, so every setter changes that shared state and
 * returns another handle to it. A sequence is a tween whose action is a timeline: each step is
 * placed by the duration reached so far, and the duration grows to cover it.
 */
#include "host/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "host/core/log.h"
#include "host/scene/scene_object.h"
#include "host/tween/tweens.h"

namespace host {
namespace {

// Null for an empty handle and for a plain tween alike, so callers need a single test.
TweenState::Timeline* TimelineOf(TweenState* InState) {
  return InState ? std::get_if<TweenState::Timeline>(&InState->What) : nullptr;
}

/// Puts a tween on a sequence's timeline, which grows to hold it.
void Insert(TweenState& InSequence, TweenState* InChild, float InStartsAt) {
  if (!InChild) return;
  // A tween can have one holder only, because that holder alone advances it. An endless one would
  // give the sequence no end.
  if (InChild->Holder || InChild == &InSequence || std::isinf(InChild->Length())) {
    return LogError("A sequence cannot hold itself, an endless tween or a step of another sequence");
  }
  InChild->Holder = &InSequence;
  TimelineOf(&InSequence)->Steps.push_back({.StartsAt = InStartsAt, .Child = InChild});
  // The length is read now, with delay and passes. A step at 1 with a delay of 0.25 and two passes
  // of 0.5 ends at 2.25, and later changes to it do not move that end.
  InSequence.Duration = std::max(InSequence.Duration, InStartsAt + InChild->Length());
}

}  // namespace

Tween::Tween(TweenState& InState) : State(&InState) {}

Tween Tween::Eased(Ease InEase) const {
  if (State) State->Easing = InEase;
  return *this;
}

Tween Tween::Delayed(float InSeconds) const {
  if (State) State->Delay = std::max(0.f, InSeconds);
  return *this;
}

Tween Tween::Unscaled(bool bUnscaled) const {
  if (State) State->bUnscaled = bUnscaled;
  return *this;
}

Tween Tween::Looped(int InPasses, ELoop InLoop) const {
  if (State && !TimelineOf(State)) {
    // Any negative count means for ever, and 0 is raised to one pass.
    State->Passes = InPasses < 0 ? Forever : std::max(InPasses, 1);
    State->Loop = InLoop;
  }
  return *this;
}

Tween Tween::FacingAhead() const {
  if (auto* path = State ? std::get_if<PathMotion>(&State->What) : nullptr) path->bFaceAhead = true;
  return *this;
}

Tween Tween::OnStart(std::function<void()> InCallback) const {
  if (State) State->StartCallback = std::move(InCallback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> InCallback) const {
  if (State) State->CompleteCallback = std::move(InCallback);
  return *this;
}

bool Tween::IsActive() const { return State && State->Target; }

void Tween::Kill() const {
  if (State) State->Kill();
}

Sequence Sequence::Append(Tween InTween) const {
  // With a duration of 1, an appended tween starts at 1, and so does each one joined after it,
  // however long the first is.
  if (TweenState::Timeline* timeline = TimelineOf(State)) timeline->LastAppendedAt = State->Duration;
  return Join(InTween);
}

Sequence Sequence::Join(Tween InTween) const {
  if (const TweenState::Timeline* timeline = TimelineOf(State)) Insert(*State, InTween.State, timeline->LastAppendedAt);
  return *this;
}

Sequence Sequence::Wait(float InSeconds) const {
  // Moves only the end, so a tween joined after a wait still starts beside the last one appended.
  if (State) State->Duration += std::max(0.f, InSeconds);
  return *this;
}

Sequence Sequence::Call(std::function<void()> InCallback) const {
  if (TweenState::Timeline* timeline = TimelineOf(State)) {
    // A callback takes no time: it neither lengthens the sequence nor changes where a joined tween
    // starts.
    timeline->Steps.push_back({.StartsAt = State->Duration, .Callback = std::move(InCallback)});
  }
  return *this;
}

Sequence TweenSequence(SceneObject& InTarget) {
  TweenState& state = Tweens::Get().Add(InTarget, TweenState::Timeline(), 0);
  // Replaces the out-quad default, which would bend the timing of all the steps.
  state.Easing = Ease::Linear;
  return Sequence(state);
}

void KillTweens(const SceneObject& InTarget) { Tweens::Get().KillAllOf(InTarget); }

void KillTweens(const Behaviour& InTarget) { Tweens::Get().KillAllOf(InTarget); }

}  // namespace host
