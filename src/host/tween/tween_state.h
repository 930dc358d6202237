#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "host/core/ref.h"
#include "host/tween/motions.h"

namespace host {

/// One tween or sequence: its settings, and how far it has come. Game code holds it by a `Tween`.
class TweenState : public Tracked {
 public:
  /// What a sequence does in place of a motion.
  struct Timeline {
    /// A tween, or else a callback.
    struct Step {
      float StartsAt = 0;
      Ref<TweenState> Child;
      std::function<void()> Callback;
    };

    std::vector<Step> Steps;
    float LastAppendedAt = 0;
  };

  using Action = std::variant<ValueMotion, TurnMotion, SpinMotion, PunchMotion, PathMotion, Timeline>;

  Ref<Tracked> Target;
  Action What;
  /// Of one pass, in seconds.
  float Duration = 0;
  float Delay = 0;
  Ease Easing = Ease::OutQuad;
  int Passes = 1;
  ELoop Loop = ELoop::Restart;
  bool bUnscaled = false;
  std::function<void()> StartCallback;
  std::function<void()> CompleteCallback;
  /// The sequence that drives it; none when it runs by itself.
  Ref<TweenState> Holder;

  TweenState(Tracked& InTarget, Action InWhat, float InSeconds);

  /// From the start of the delay to the end of the last pass.
  float Length() const;
  void Advance(float InSeconds);
  /// Ends the outermost sequence that holds it, and everything in there.
  void Kill();

 private:
  /// InTime counts from the start of the delay, and never goes back.
  void Seek(double InTime);
  void Start();
  void Show(float InTime);
  void Play(Timeline& InTimeline, float InPlayhead);
  void Complete();
  float TimeInPass(double InPlayed) const;
  void EndPunch();
  void Drop();

  double Elapsed = 0;
  bool bStarted = false;
  bool bComplete = false;
};

}  // namespace host
