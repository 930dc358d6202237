/*
 * Plays the current state of a graph on the objects that its channels name. Each step takes at
 * most one transition, moves the clip on, writes the blended poses and then calls the events that
 * the step passed. `Animators::Step` drives this for the listed animators, which join the list in
 * `OnEnable` and leave it at the end of a step that finds them disabled. `Targets` runs parallel
 * to the graph's `Channels`, and `Parameters` to its parameters, so the graph's indices serve here
 * too.
 */
#include "host/animation/animator.h"

#include <utility>

#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"

namespace host {

void Animator::Describe(Fields& InFields) {
  InFields.Required("Graph", Graph);
  InFields("bUnscaledTime", bUnscaledTime);
  if (!InFields.IsReading() || !Graph) return;

  Reset();
  for (const AnimationGraph::Channel& channel : Graph->Channels) {
    if (!Object().Find(channel.Path)) InFields.Fail("the graph keys \"" + channel.Path + "\", which is not here");
  }
  for (const auto& [name, state] : Graph->States) {
    for (const auto& [method, share] : state.Events) {
      if (!Object().HasMethod(method)) InFields.Fail("the graph calls \"" + method + "\", which no component here has");
    }
  }
}

void Animator::OnCreate() {
  if (!Graph) return;
  for (const AnimationGraph::Channel& channel : Graph->Channels) {
    // Added even where no object is found, so that `Targets[i]` still belongs to `Channels[i]`;
    // `Show` skips the empty ones.
    Target& target = Targets.emplace_back();
    if (SceneObject* object = Object().Find(channel.Path)) {
      target.Object = object;
      target.Shown = target.Rest = {object->LocalPosition(), object->LocalRotation(), object->LocalScale(),
                                    object->IsActiveSelf()};
    }
  }
  // Values that `Describe` filled in, and that may have been set since, are kept.
  if (Parameters.empty()) Reset();
}

void Animator::OnEnable() {
  if (!Graph) return;
  // The flag keeps an animator that is disabled and enabled again before the list is swept from
  // being listed twice.
  if (!std::exchange(bListed, true)) Animators::Get().Playing.emplace_back(this);
  Show();
}

void Animator::OnDisable() {
  // Disabling the component alone, on an object that stays active, keeps the state and its
  // progress.
  if (Graph && !Object().IsActiveInHierarchy()) Reset();
}

void Animator::Reset() {
  Parameters.clear();
  for (const auto& [name, value] : Graph->Parameters) Parameters.push_back(value);
  State = 0;
  Progress = 0;
  BlendLeft = 0;
}

void Animator::SetFloat(std::string_view InName, float InValue) {
  // Parameters are filled only from a graph, so while there are none the graph, which may be null,
  // is not touched.
  const int index = Parameters.empty() ? -1 : Graph->ParameterIndex(InName);
  if (index >= 0) Parameters[index] = InValue;
}

std::string_view Animator::CurrentState() const {
  return Graph ? std::string_view(Graph->States.nth(State)->first) : "";
}

void Animator::Advance(float InSeconds) {
  TakeTransition();
  const AnimationGraph::State& state = Graph->StateAt(State);
  // A negative speed parameter holds the clip still rather than playing it backwards; the blend
  // below runs on regardless.
  const float speed = state.SpeedParameter < 0 ? 1 : std::max(Parameters[state.SpeedParameter], 0.f);
  const float from = Progress;
  Progress += InSeconds * speed / state.Seconds;
  const float to = Progress;
  // A loop is kept below 2, so that it loses no precision and yet shows that it has reached its end.
  if (state.bLoop && Progress >= 2) Progress = 1 + glm::fract(Progress);
  BlendLeft = std::max(BlendLeft - InSeconds, 0.f);
  Show();
  // Last, because a called method may deactivate the object and so reset the state. The range is
  // the one before the loop was cut back, so a step from 1.9 to 2.1 still finds an event at share
  // 0.05.
  SendEvents(from, to);
}

// The first transition in the graph's order whose demands are all met wins, and the rest wait for
// the next step.
void Animator::TakeTransition() {
  for (const AnimationGraph::Transition& transition : Graph->Transitions) {
    const bool bByTrigger = transition.TriggerParameter >= 0;
    // From any state, only a trigger restarts the state that is playing.
    const bool bLeavesHere =
        transition.FromState < 0 ? bByTrigger || transition.ToState != State : transition.FromState == State;
    if (!bLeavesHere || (transition.bAtEnd && Progress < 1)) continue;
    if (bByTrigger && Parameters[transition.TriggerParameter] == 0) continue;
    const auto holds = [this](Int2 InCondition) {
      return Parameters[InCondition.x] == static_cast<float>(InCondition.y);
    };
    if (!std::ranges::all_of(transition.Conditions, holds)) continue;

    // Used up only here, so a trigger whose other conditions do not hold yet stays set.
    if (bByTrigger) Parameters[transition.TriggerParameter] = 0;
    State = transition.ToState;
    Progress = 0;
    BlendLeft = BlendSeconds = transition.Blend;
    // Starts from what is on show, not from the old clip, so that a transition in the middle of a
    // blend does not jump.
    for (Target& target : Targets) target.BlendFrom = target.Shown;
    return;
  }
}

void Animator::SendEvents(float InFrom, float InTo) {
  const AnimationGraph::State& state = Graph->StateAt(State);
  for (const auto& [method, share] : state.Events) {
    // For a loop, the first time at or after `InFrom` that the share comes round: share 0.5 from
    // 1.4 gives 0.5 + ceil(0.9) = 1.5. The end of the range is left out, so that an event on the
    // border of two steps is called once.
    const float due = state.bLoop ? share + std::ceil(InFrom - share) : share;
    if (InFrom <= due && due < InTo && IsActiveAndEnabled()) Object().Invoke(method);
  }
}

void Animator::Show() {
  const AnimationGraph::State& state = Graph->StateAt(State);
  const float share = state.bLoop ? glm::fract(Progress) : std::min(Progress, 1.f);
  for (std::size_t i = 0; i < Targets.size(); ++i) {
    Target& target = Targets[i];
    SceneObject* object = target.Object;
    if (!object) continue;

    AnimationGraph::Pose& pose = target.Shown;
    pose = state.TrackOfChannel[i] ? state.TrackOfChannel[i]->Sample(target.Rest, share) : target.Rest;
    if (BlendLeft > 0) {
      // The weight of the old pose, falling from 1 to 0: with 0.08 of 0.1 seconds left it is 0.8.
      // A blend of 0 seconds never gets here, so nothing is divided by zero. `bActive` is not
      // blended and switches at once.
      const float old = BlendLeft / BlendSeconds;
      pose.Position = Lerp(pose.Position, target.BlendFrom.Position, old);
      pose.Rotation = glm::slerp(pose.Rotation, target.BlendFrom.Rotation, old);
      pose.Scale = Lerp(pose.Scale, target.BlendFrom.Scale, old);
    }

    const AnimationGraph::Channel& channel = Graph->Channels[i];
    if (channel.bPosition) object->SetLocalPosition(pose.Position);
    if (channel.bRotation) object->SetLocalRotation(pose.Rotation);
    if (channel.bScale) object->SetLocalScale(pose.Scale);
    if (channel.bActive) object->SetActive(pose.bActive);
  }
}

void Animators::Step() {
  const Clock& clock = Clock::Get();
  // Events and activations in here may enable further animators and so grow the list: hence the
  // index, and the count taken beforehand, which leaves newcomers for the next step.
  for (std::size_t i = 0, count = Playing.size(); i < count; ++i) {
    Animator* animator = Playing[i];
    if (animator && animator->IsActiveAndEnabled()) {
      animator->Advance(animator->bUnscaledTime ? clock.UnscaledDelta() : clock.Delta());
    }
  }
  std::erase_if(Playing, [](Animator* InAnimator) {
    // The flag must follow the list, or a dropped animator would not be listed again by
    // `OnEnable`.
    if (InAnimator) InAnimator->bListed = InAnimator->IsActiveAndEnabled();
    return !InAnimator || !InAnimator->bListed;
  });
}

}  // namespace host
