/*
 * Applies each kind of motion to its target. `Begin` stores the start, and `Show` computes the
 * state afresh from it and the eased time, so frames may be skipped without drift. Punches go
 * through `Punches`, which owns the rest scale.
 */
#include "host/tween/motions.h"

#include "host/scene/scene_object.h"
#include "host/tween/punches.h"

namespace host {
namespace {

// Unchecked: the target must really be a `SceneObject`.
SceneObject& AsObject(Tracked& InTarget) { return static_cast<SceneObject&>(InTarget); }

}  // namespace

void ValueMotion::Show(Tracked& InTarget, float InTime, Ease InEase) const {
  const float share = Evaluate(InEase, InTime);
  // Lands on `To` exactly, free of rounding.
  const Vec4 value = share == 1 ? To : From + (To - From) * share;
  if (!OnlyChannel) return Property.Set(InTarget, value);

  // Read anew each time, so changes that others make to the remaining channels survive.
  Vec4 present = Property.Get(InTarget);
  present[*OnlyChannel] = value[*OnlyChannel];
  Property.Set(InTarget, present);
}

void TurnMotion::Begin(Tracked& InTarget) { From = AsObject(InTarget).Rotation(); }

void TurnMotion::Show(Tracked& InTarget, float InTime, Ease InEase) const {
  AsObject(InTarget).SetRotation(glm::slerp(From, To, Evaluate(InEase, InTime)));
}

void SpinMotion::Begin(Tracked& InTarget) { From = AsObject(InTarget).LocalRotation(); }

void SpinMotion::Show(Tracked& InTarget, float InTime, Ease InEase) const {
  // Scaling the angles rather than the rotation keeps full turns, such as 720 degrees.
  AsObject(InTarget).SetLocalRotation(From * FromEuler(Degrees * Evaluate(InEase, InTime)));
}

void PunchMotion::Begin(Tracked& InTarget) { Ticket = Punches::Get().Begin(AsObject(InTarget)); }

void PunchMotion::Show(Tracked& InTarget, float InTime, Ease InEase) const {
  // Swing n lasts n units of time.
  float units = InTime * static_cast<float>(Swings * (Swings + 1)) / 2;
  // Two swings make 3 units. At time 0.5, 1.5 have passed: the first swing is over and the second
  // is a quarter done.
  int swing = 1;
  while (swing < Swings && units > static_cast<float>(swing)) units -= static_cast<float>(swing++);

  const float reach = glm::mix(ReachOf(swing - 1), ReachOf(swing), Evaluate(InEase, units / static_cast<float>(swing)));
  Punches::Get().Show(Ticket, Punch * reach);
}

float PunchMotion::ReachOf(int InSwing) const {
  // The last swing must end at rest. Four swings with elasticity 1 reach 1, -0.75, 0.5 and 0.
  if (InSwing == 0 || InSwing == Swings) return 0;
  const float strength = 1 - static_cast<float>(InSwing - 1) / static_cast<float>(Swings);
  return InSwing % 2 == 1 ? strength : -strength * Elasticity;
}

void PathMotion::Show(Tracked& InTarget, float InTime, Ease InEase) const {
  SceneObject& object = AsObject(InTarget);
  // The back curves leave 0 to 1, so they are held to the ends of the path.
  const float share = Clamp01(Evaluate(InEase, InTime));
  object.SetLocalPosition(Curve.At(share));
  if (!bFaceAhead || Mode == EPathMode::Ignore) return;

  constexpr float Glance = 0.01f;
  Vec3 heading = Curve.At(share + Glance) - Curve.At(share - Glance);
  // The curve lies in the parent's space, so its heading is turned into the world's.
  if (const SceneObject* parent = object.Parent()) heading = parent->Rotation() * heading;
  if (Mode == EPathMode::Full3D) {
    object.SetForward(Normalized(heading));
  } else {
    object.SetUp(OnGround(Normalized(Vec2(heading))));
  }
}

}  // namespace host
