/*
 * Builds the tweens that move, scale, turn and punch a scene object or send it along a path. Each
 * function packs its goal into a motion and hands it to `Tweens`, which keeps the state that the
 * returned handle refers to. Position and scale share one kind of motion, told apart by a pair of
 * functions that read and write the value as a Vec4.
 */
#include <algorithm>

#include "host/scene/scene_object.h"
#include "host/tween/punches.h"
#include "host/tween/tween.h"
#include "host/tween/tweens.h"

namespace host {
namespace {

// The cast is unchecked. It holds because `Start` below accepts nothing but a SceneObject as the
// target.
SceneObject& AsObject(Tracked& InTarget) { return static_cast<SceneObject&>(InTarget); }

constexpr TweenProperty WorldPosition{
    [](Tracked& InTarget) { return Vec4(AsObject(InTarget).Position(), 0); },
    [](Tracked& InTarget, const Vec4& InValue) { AsObject(InTarget).SetPosition(InValue); }};

constexpr TweenProperty LocalPosition{
    [](Tracked& InTarget) { return Vec4(AsObject(InTarget).LocalPosition(), 0); },
    [](Tracked& InTarget, const Vec4& InValue) { AsObject(InTarget).SetLocalPosition(InValue); }};

// Reads and writes the scale through `Punches` instead of the object, so that a scale tween sets
// the scale a punch swings around and the two can run together.
constexpr TweenProperty RestScale{
    [](Tracked& InTarget) { return Vec4(Punches::Get().RestScale(AsObject(InTarget)), 0); },
    [](Tracked& InTarget, const Vec4& InValue) { Punches::Get().SetRestScale(AsObject(InTarget), InValue); }};

Tween Start(SceneObject& InTarget, TweenState::Action InWhat, float InSeconds) {
  return Tween(Tweens::Get().Add(InTarget, std::move(InWhat), InSeconds));
}

ValueMotion Whole(TweenProperty InProperty, const Vec3& InTo) { return {InProperty, Vec4(InTo, 0)}; }

// The goal fills all four components, so the one that the axis picks (0 for X to 2 for Z) holds it
// whichever that is.
ValueMotion OneAxis(TweenProperty InProperty, EAxis InAxis, float InTo) {
  return {InProperty, Vec4(InTo), static_cast<int>(InAxis)};
}

}  // namespace

Tween TweenPosition(SceneObject& InTarget, const Vec3& InTo, float InSeconds) {
  return Start(InTarget, Whole(WorldPosition, InTo), InSeconds);
}

Tween TweenPosition(SceneObject& InTarget, EAxis InAxis, float InTo, float InSeconds) {
  return Start(InTarget, OneAxis(WorldPosition, InAxis, InTo), InSeconds);
}

Tween TweenLocalPosition(SceneObject& InTarget, const Vec3& InTo, float InSeconds) {
  return Start(InTarget, Whole(LocalPosition, InTo), InSeconds);
}

Tween TweenLocalPosition(SceneObject& InTarget, EAxis InAxis, float InTo, float InSeconds) {
  return Start(InTarget, OneAxis(LocalPosition, InAxis, InTo), InSeconds);
}

Tween TweenScale(SceneObject& InTarget, const Vec3& InTo, float InSeconds) {
  return Start(InTarget, Whole(RestScale, InTo), InSeconds);
}

Tween TweenScale(SceneObject& InTarget, float InTo, float InSeconds) {
  return TweenScale(InTarget, Vec3(InTo), InSeconds);
}

Tween TweenScale(SceneObject& InTarget, EAxis InAxis, float InTo, float InSeconds) {
  return Start(InTarget, OneAxis(RestScale, InAxis, InTo), InSeconds);
}

Tween TweenRotation(SceneObject& InTarget, const Vec3& InDegrees, float InSeconds) {
  return Start(InTarget, TurnMotion{.To = FromEuler(InDegrees)}, InSeconds);
}

// The angles stay as degrees because a rotation cannot tell a whole turn from none: 360 as a goal
// would be no movement.
Tween TweenRotationBy(SceneObject& InTarget, const Vec3& InDegrees, float InSeconds) {
  return Start(InTarget, SpinMotion{.Degrees = InDegrees}, InSeconds);
}

Tween TweenPunchScale(SceneObject& InTarget, const Vec3& InPunch, float InSeconds, int InVibrato, float InElasticity) {
  // Ten swings a second over 0.25 seconds make 2.5, so 2. One a second over 0.5 seconds makes 0,
  // which is raised to 2, a swing out and one back.
  const int swings = std::clamp(FloorToInt(static_cast<float>(InVibrato) * InSeconds), 2, 1000);
  return Start(InTarget, PunchMotion{.Punch = InPunch, .Swings = swings, .Elasticity = Clamp01(InElasticity)},
               InSeconds);
}

Tween TweenPath(SceneObject& InTarget, std::span<const Vec3> InPoints, float InSeconds, EPathMode InMode,
                int InResolution) {
  PathMotion path{.Mode = InMode};
  const SceneObject* parent = InTarget.Parent();
  // Converted once, here, with the parent of this moment. Without a parent, world and local space
  // are the same.
  for (const Vec3& point : InPoints) path.Curve.Points.push_back(parent ? parent->WorldToLocal(point) : point);
  // A curve needs at least one point, so an empty path rests where the object is now.
  if (InPoints.empty()) path.Curve.Points.push_back(InTarget.LocalPosition());
  // Has to follow the last point added, since the distances are taken from the points as they are
  // now.
  path.Curve.Measure(InResolution);
  return Start(InTarget, std::move(path), InSeconds);
}

}  // namespace host
