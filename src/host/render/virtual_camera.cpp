/*
 * Moves a virtual camera after its targets, each goal smoothed by its own trail, and reports the
 * resulting shot.
 */
#include "host/render/virtual_camera.h"

#include <cmath>

#include "host/core/fields.h"
#include "host/scene/scene_object.h"

namespace host {

void VirtualCamera::Describe(Fields& InFields) {
  InFields("Priority", Priority);
  InFields("Follow", Follow);
  InFields("LookAt", LookAt);
  InFields("FollowOffset", FollowOffset);
  InFields("LookAtOffset", LookAtOffset);
  InFields("Damping", Damping);
  InFields("FieldOfView", FieldOfView);
}

// Exact for a goal that moves evenly within the frame, so that frames of unequal length cause no jitter.
Vec3 VirtualCamera::Trail::Advance(const Vec3& InGoal, float InDamping, float InSeconds) {
  // Without a last goal nothing has moved, so the trail starts on the goal.
  const Vec3 moved = InGoal - LastGoal.value_or(InGoal);
  LastGoal = InGoal;
  if (InDamping <= 0) {
    Lag = Vec3(0);
  } else if (InSeconds <= 0) {
    // No time has passed, so the lag takes the whole move and the result stays put.
    Lag += moved;
  } else {
    // With damping 1 and a frame of 1 second, closed is about 0.632: a goal that moves 1 from rest
    // leaves a lag of 0.632.
    const float closed = -std::expm1(-InSeconds / InDamping);
    Lag = Lag * (1 - closed) + moved * (closed * InDamping / InSeconds);
  }
  return InGoal - Lag;
}

CameraShot VirtualCamera::Advance(float InSeconds) {
  if (Follow) Object().SetPosition(Stand.Advance(Follow->Position() + FollowOffset, Damping, InSeconds));
  if (LookAt) {
    const Vec3 aim = Aim.Advance(LookAt->Position() + LookAtOffset, Damping, InSeconds);
    Object().SetRotation(LookRotation(aim - Object().Position(), {0, 0, -1}));
  }
  return {Object().Position(), Object().Rotation(), FieldOfView};
}

}  // namespace host
