/*
 * Runs one tween or sequence through its delay, its passes and its end. `Advance` adds up time for
 * a state that runs by itself, and `Seek` turns a time into a start, a picture to show and perhaps
 * a completion. A sequence shows itself by seeking its steps, so the same path serves nested ones.
 * Ending a state untracks it, after which handles to it are empty.
 */
#include "host/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "host/tween/punches.h"

namespace host {
namespace {

/// Frame lengths do not add up exactly. Without this a tween could end a frame late.
constexpr double Tolerance = 1e-5;

}  // namespace

TweenState::TweenState(Tracked& InTarget, Action InWhat, float InSeconds)
    : Target(&InTarget), What(std::move(InWhat)), Duration(InSeconds > 0 ? InSeconds : 0) {}

float TweenState::Length() const {
  // Without a duration the passes do not count, so even an endless tween is over after its delay,
  // and `TimeInPass` never divides by zero.
  if (Duration == 0) return Delay;
  return Passes == Tween::Forever ? std::numeric_limits<float>::infinity()
                                  : Delay + Duration * static_cast<float>(Passes);
}

void TweenState::Advance(float InSeconds) {
  // A step of no time, as in a pause, changes nothing, but a tween with no length at all still
  // completes in it.
  if (InSeconds <= 0 && Length() > 0) return;
  Elapsed += InSeconds;
  Seek(Elapsed);
}

void TweenState::Kill() {
  if (Holder) return Holder->Kill();
  Drop();
}

// Any callback may kill this tween or destroy its target, so each is followed by a look at both.
void TweenState::Seek(double InTime) {
  if (bComplete || InTime + Tolerance < Delay) return;
  if (!bStarted && Target) Start();
  if (!IsLive() || !Target) return;

  const bool bOver = InTime + Tolerance >= Length();
  // Two passes of a yoyo end back at the start, three at the goal.
  const bool bEndsAtStart = Loop == ELoop::Yoyo && Passes % 2 == 0;
  Show(bOver ? (bEndsAtStart ? 0.f : 1.f) : TimeInPass(InTime - Delay));
  if (bOver && IsLive() && Target) Complete();
}

void TweenState::Start() {
  bStarted = true;
  // Emptied before the call, so it runs once. It comes before `Begin`, so what it changes counts
  // towards the starting value.
  if (const auto callback = std::exchange(StartCallback, nullptr)) callback();
  if (!IsLive() || !Target) return;

  std::visit(
      [this](auto& InMotion) {
        if constexpr (requires { InMotion.Begin(*Target); }) InMotion.Begin(*Target);
      },
      What);
}

void TweenState::Show(float InTime) {
  std::visit(
      [this, InTime]<class TAction>(TAction& InAction) {
        if constexpr (std::is_same_v<TAction, Timeline>) {
          // At the end the playhead is infinite, so neither rounding nor an easing can leave a
          // last step undone.
          Play(InAction, InTime < 1 ? Evaluate(Easing, InTime) * Duration : std::numeric_limits<float>::infinity());
        } else {
          InAction.Show(*Target, InTime, Easing);
        }
      },
      What);
}

void TweenState::Play(Timeline& InTimeline, float InPlayhead) {
  // Goes by index because a callback may add steps, which can move the vector's contents.
  for (std::size_t i = 0; i < InTimeline.Steps.size() && IsLive() && Target; ++i) {
    Timeline::Step& step = InTimeline.Steps[i];
    if (InPlayhead + Tolerance < step.StartsAt) continue;

    if (TweenState* child = step.Child) {
      child->Seek(InPlayhead - step.StartsAt);
    } else if (const auto callback = std::exchange(step.Callback, nullptr)) {
      // Moved out of the step first: later frames pass this step again and find nothing to call.
      callback();
    }
  }
}

void TweenState::Complete() {
  bComplete = true;
  // A step of a sequence lives as long as the sequence, which can so still be killed by that step's target.
  Holder ? EndPunch() : Drop();
  if (const auto callback = std::exchange(CompleteCallback, nullptr)) callback();
}

float TweenState::TimeInPass(double InPlayed) const {
  // With a duration of 0.5, 0.6 seconds played are 1.2 passes: 0.2 into the second, or 0.8 when a
  // yoyo runs it backwards.
  const double passes = std::max(InPlayed, 0.0) / Duration;
  const auto time = static_cast<float>(passes - std::floor(passes));
  return Loop == ELoop::Yoyo && std::fmod(passes, 2) >= 1 ? 1 - time : time;
}

void TweenState::EndPunch() {
  if (const auto* punch = std::get_if<PunchMotion>(&What)) Punches::Get().End(punch->Ticket);
}

void TweenState::Drop() {
  // Comes first, so that the state no longer counts as live while its punch and its steps are
  // wound up.
  Untrack();
  EndPunch();
  if (const auto* timeline = std::get_if<Timeline>(&What)) {
    for (const Timeline::Step& step : timeline->Steps) {
      if (step.Child) step.Child->Drop();
    }
  }
}

}  // namespace host
