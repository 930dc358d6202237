#pragma once

#include <cstdint>
#include <optional>

#include "host/core/math.h"
#include "host/core/ref.h"
#include "host/tween/spline.h"
#include "host/tween/tween.h"

// What a tween does to its target. `Begin` reads the starting value; `Show` takes the time within a pass, from 0 to 1.

namespace host {

/// Up to four numbers of a target that can be read and set.
struct TweenProperty {
  Vec4 (*Get)(Tracked& InTarget);
  void (*Set)(Tracked& InTarget, const Vec4& InValue);
};

/// Takes a property, or one of its numbers, straight to a value.
struct ValueMotion {
  TweenProperty Property;
  Vec4 To{0};
  std::optional<int> OnlyChannel;
  Vec4 From{0};

  void Begin(Tracked& InTarget) { From = Property.Get(InTarget); }
  void Show(Tracked& InTarget, float InTime, Ease InEase) const;
};

/// Turns an object the shortest way to a rotation in the world.
struct TurnMotion {
  Quat To = NoRotation;
  Quat From = NoRotation;

  void Begin(Tracked& InTarget);
  void Show(Tracked& InTarget, float InTime, Ease InEase) const;
};

/// Turns an object by angles about its own axes.
struct SpinMotion {
  Vec3 Degrees{0};
  Quat From = NoRotation;

  void Begin(Tracked& InTarget);
  void Show(Tracked& InTarget, float InTime, Ease InEase) const;
};

/// Swings an object's scale about its rest, each swing weaker and slower than the one before.
struct PunchMotion {
  Vec3 Punch{0};
  int Swings = 2;
  float Elasticity = 1;
  std::uint64_t Ticket = 0;

  void Begin(Tracked& InTarget);
  void Show(Tracked& InTarget, float InTime, Ease InEase) const;
  /// The share of the punch at which a swing ends; swing 0 is the rest before the first.
  float ReachOf(int InSwing) const;
};

/// Carries an object along a curve in its parent's space.
struct PathMotion {
  Spline Curve;
  EPathMode Mode = EPathMode::Full3D;
  bool bFaceAhead = false;

  void Begin(Tracked& InTarget) {}
  void Show(Tracked& InTarget, float InTime, Ease InEase) const;
};

}  // namespace host
