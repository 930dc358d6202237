#pragma once

#include <functional>
#include <span>

#include "host/core/math.h"
#include "host/core/ref.h"
#include "host/tween/ease.h"

//     host::TweenScale(title, 1, 0.25f).Eased(host::Ease::InOutSine).Delayed(0.25f).Unscaled();
//
// A tween runs by itself from the next tween step, on scaled time and easing out-quad unless told otherwise. It reads
// its starting value when it starts, after its delay. It goes on while its target is inactive, and is dropped with its
// callbacks when the target is destroyed, so a callback may capture whatever lives as long as the target.

namespace host {

class Behaviour;
class Graphic;
class Rect;
class SceneObject;
class Slider;
class TweenState;
class WidgetGroup;

enum class EAxis { X, Y, Z };

enum class ELoop {
  Restart,
  Yoyo,  ///< Every second pass runs backwards.
};

/// How a target that faces along its path turns.
enum class EPathMode {
  Ignore,     ///< Not at all.
  Full3D,     ///< Its forward axis leads.
  TopDown2D,  ///< About z alone, its up axis leading.
};

/// A handle on a tween. Once that is over, and for a default handle, every call does nothing.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(TweenState& InState);

  Tween Eased(Ease InEase) const;
  Tween Delayed(float InSeconds) const;
  /// Plays on while the game is paused.
  Tween Unscaled(bool bUnscaled = true) const;
  /// There and back again are two passes. Sequences do not loop.
  Tween Looped(int InPasses, ELoop InLoop = ELoop::Restart) const;
  /// Turns the target of a path the way it is going, as the path's mode says. Otherwise a path only moves it.
  Tween FacingAhead() const;
  /// Called when the delay is over, before the starting value is read.
  Tween OnStart(std::function<void()> InCallback) const;
  Tween OnComplete(std::function<void()> InCallback) const;

  bool IsActive() const;
  /// Stops it where it is, and the sequence that holds it. No callback is called.
  void Kill() const;

 protected:
  friend class Sequence;

  Ref<TweenState> State;
};

/// Tweens and callbacks on one timeline. It eases that timeline as a whole, linearly unless told otherwise, and its
/// time scale holds for everything in it. Give a tween its settings before adding it, and the sequence its own after
/// the last step:
///
///     host::TweenSequence(card).Append(host::TweenScale(card, 1.25f, 0.5f)).Call([this] { Flip(); }).Unscaled();
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// After everything so far.
  Sequence Append(Tween InTween) const;
  /// Beside the tween that was appended last.
  Sequence Join(Tween InTween) const;
  Sequence Wait(float InSeconds) const;
  Sequence Call(std::function<void()> InCallback) const;
};

/// An empty sequence with InTarget as its own target, besides those of the tweens that it is given.
Sequence TweenSequence(SceneObject& InTarget);

// Tweens of an object's transform

Tween TweenPosition(SceneObject& InTarget, const Vec3& InTo, float InSeconds);
Tween TweenPosition(SceneObject& InTarget, EAxis InAxis, float InTo, float InSeconds);
Tween TweenLocalPosition(SceneObject& InTarget, const Vec3& InTo, float InSeconds);
Tween TweenLocalPosition(SceneObject& InTarget, EAxis InAxis, float InTo, float InSeconds);
/// Its target is the rectangle's object.
Tween TweenAnchoredPosition(Rect& InRect, const Vec2& InTo, float InSeconds);

Tween TweenScale(SceneObject& InTarget, const Vec3& InTo, float InSeconds);
Tween TweenScale(SceneObject& InTarget, float InTo, float InSeconds);
Tween TweenScale(SceneObject& InTarget, EAxis InAxis, float InTo, float InSeconds);

/// To Euler angles in the world, the shortest way.
Tween TweenRotation(SceneObject& InTarget, const Vec3& InDegrees, float InSeconds);
/// By angles about the target's own axes, whole turns included.
Tween TweenRotationBy(SceneObject& InTarget, const Vec3& InDegrees, float InSeconds);

/// Adds InPunch to the scale and lets it swing out: InVibrato swings a second, at least one there and back, which go
/// below the rest scale as far as InElasticity (0 to 1) allows. It rides on top of whatever else sets the scale, gives
/// way to a later punch, and always leaves its target at rest.
Tween TweenPunchScale(SceneObject& InTarget, const Vec3& InPunch, float InSeconds, int InVibrato = 10,
                      float InElasticity = 1);

/// Along a Catmull-Rom curve through points in the world, from the first to the last. They are kept in the parent's
/// space, and so move with it. InResolution is the number of samples between two points that even out the speed.
Tween TweenPath(SceneObject& InTarget, std::span<const Vec3> InPoints, float InSeconds,
                EPathMode InMode = EPathMode::Full3D, int InResolution = 10);

// Tweens of a widget. A `Graphic` is an image or a text.

Tween TweenColor(Graphic& InTarget, const Color& InTo, float InSeconds);
Tween TweenAlpha(Graphic& InTarget, float InTo, float InSeconds);
Tween TweenAlpha(WidgetGroup& InTarget, float InTo, float InSeconds);
Tween TweenValue(Slider& InTarget, float InTo, float InSeconds);

/// Kills the tweens of an object's transform and rectangle, but not those of its widgets.
void KillTweens(const SceneObject& InTarget);
/// Kills the tweens of an image, a text, a group or a slider.
void KillTweens(const Behaviour& InTarget);

}  // namespace host
