#pragma once

#include <optional>

#include "host/core/math.h"
#include "host/render/roster.h"

namespace host {

/// Where a camera stands and how wide it sees.
struct CameraShot {
  Vec3 Position{0};
  Quat Rotation = NoRotation;
  float FieldOfView = 60;
};

/// A shot that a `CameraRig` may take. Without targets it is its object's own position and rotation.
class VirtualCamera : public Rostered<VirtualCamera> {
 public:
  /// The rig shows the enabled virtual camera of the highest priority.
  int Priority = 0;
  Ref<SceneObject> Follow;
  Ref<SceneObject> LookAt;
  /// From the targets, along the world's axes.
  Vec3 FollowOffset{0, -10, -14};
  Vec3 LookAtOffset{0};
  /// How many seconds of game time it trails behind. Its aim trails as much, so that the horizon never swings.
  float Damping = 0;
  float FieldOfView = 60;

  void Describe(Fields& InFields) override;

 private:
  friend class CameraRig;

  /// A point that trails a moving one.
  struct Trail {
    std::optional<Vec3> LastGoal;
    Vec3 Lag{0};

    Vec3 Advance(const Vec3& InGoal, float InDamping, float InSeconds);
  };

  /// Makes the next shot start right on the targets.
  void Cut() { Stand = Aim = {}; }
  CameraShot Advance(float InSeconds);

  Trail Stand;
  Trail Aim;
};

}  // namespace host
