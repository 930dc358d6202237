/*
 * Turns pointer movement into rotation of the model. A press decides whether the gesture counts
 * and clears the last step; each update then follows the held pointer or shrinks DeltaPos, and
 * applies DeltaPos.x to the model. FollowPointer keeps the step at zero until the pointer is far
 * enough from ClickPos. bMoved tells a drag from a click at release, before the next update clears
 * it.
 */
#include "framework/behaviours/drag_rotate_tag.h"

#include <cmath>
#include <limits>
#include <utility>

#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/render/camera.h"
#include "host/scene/scene_object.h"
#include "host/widgets/input/pointer_input.h"

namespace {

constexpr float PointerDepth = 10;
constexpr float CoastPerFrame = 0.9f;
constexpr float LongestGapInAFastSpin = 2;
// Repeated multiplication by 0.9 rounds to a standstill at 4 of the smallest float units, since
// 3.6 rounds back to 4. A limit of 8 lies above that, so a coast does end.
constexpr float SmallestStep = 8 * std::numeric_limits<float>::denorm_min();

}  // namespace

void DragRotateTag::Describe(host::Fields& InFields) {
  InFields("HeroVisual", HeroVisual);
  InFields("RotationAxis", RotationAxis);
  InFields("bUseCanvasRaycater", bUseCanvasRaycater);
  InFields("ROTATE_THRESHOLD", ROTATE_THRESHOLD);
  InFields("RotationSpeed", RotationSpeed);
  InFields("FastRotationThreshold", FastRotationThreshold);
}

void DragRotateTag::OnCreate() { Cam = host::Camera::Main(); }

void DragRotateTag::SetHeroVisual(host::SceneObject* InObject) {
  HeroVisual = InObject;
  if (!Cam) Cam = host::Camera::Main();
}

host::Vec3 DragRotateTag::UpdatePos(const host::Vec2& InPos) const {
  return Cam ? host::OnGround(Cam->ScreenToWorld({InPos, PointerDepth})) : host::Vec3(0);
}

void DragRotateTag::OnPointerDown(const host::PointerEvent& InEvent) {
  const host::Camera* camera = host::Camera::Main();
  bRaycastHit = bUseCanvasRaycater || (camera && HeroVisual && camera->Picks(InEvent.Position, *HeroVisual));
  if (bRaycastHit) bPointerDown = true;
  PrevMousePos = DeltaPos = host::Vec3(0);
  ClickPos = UpdatePos(InEvent.Position);
}

void DragRotateTag::OnPointerUp(const host::PointerEvent& InEvent) {
  if (!bMoved && bPointerDown) OnPointerUpEvent();
  bPointerDown = false;
}

void DragRotateTag::OnUpdate(float InDeltaTime) {
  if (bPointerDown) {
    FollowPointer();
  } else {
    bMoved = false;
    DeltaPos.x *= CoastPerFrame;
  }

  if (bRaycastHit && HeroVisual && std::abs(DeltaPos.x) >= SmallestStep) {
    HeroVisual->Rotate(RotationAxis * DeltaPos.x);
  } else {
    DeltaPos = host::Vec3(0);
  }
}

void DragRotateTag::FollowPointer() {
  const host::Vec3 point = UpdatePos(host::PointerInput::Get().GetPosition());
  const host::Vec3 previous = std::exchange(PrevMousePos, point);
  // Zero marks a fresh press: the first point is just stored, so the model doesn't jump by the
  // distance from the origin.
  if (host::IsZero(previous)) return;

  // With a speed of 10, a move of 0.3 towards +x gives a step of -1.
  DeltaPos = RotationSpeed * (previous - point) / 3.f;
  if (bMoved) return;

  const float moveDist = host::SqrLength(point - ClickPos);
  const float now = host::Clock::Get().TimeSinceSceneLoad();
  // This must come before LastRotationTime is renewed, because it measures the gap since the
  // previous drag began.
  CountTowardsFastRotation(moveDist, now);

  bMoved = CheckDragTreshold(moveDist);
  if (bMoved) {
    LastRotationTime = now;
  } else {
    DeltaPos = host::Vec3(0);
  }
}

void DragRotateTag::CountTowardsFastRotation(float InMoveDist, float InNow) {
  if (InNow - LastRotationTime > LongestGapInAFastSpin) {
    CummulativeDeltaPosX = 0;
    return;
  }

  CummulativeDeltaPosX += InMoveDist;
  if (CummulativeDeltaPosX < FastRotationThreshold) return;
  EventOnFastRotation.Raise();
  CummulativeDeltaPosX = 0;
}
