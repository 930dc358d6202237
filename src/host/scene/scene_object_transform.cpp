/*
 * Keeps an object's world placement as two caches derived from its local pose: a pose and a
 * matrix. The local setters write the local pose and then call MarkMoved, which makes both caches
 * stale for the object and everything below it. Reading the matrix rebuilds it from the parent's,
 * which is brought up to date on the way. World setters convert their input into the parent's
 * space and end in a local setter.
 */
#include "host/scene/scene_object.h"

namespace host {

// A fresh pose or matrix implies a fresh one above it, so below an object that is stale in both, all is stale already.
void SceneObject::MarkMoved() {
  if (bPoseStale && bMatrixStale) return;
  bPoseStale = bMatrixStale = true;
  for (SceneObject* child : ChildObjects) child->MarkMoved();
}

void SceneObject::RefreshPose() const {
  World = Local;
  if (ParentObject) {
    const Pose& parent = ParentObject->WorldPose();
    // Scales multiply axis by axis, so a pose cannot hold the skew that a turned child gets under
    // an unevenly scaled parent. WorldMatrix multiplies whole matrices and does hold it.
    World = {ParentObject->LocalToWorld(Local.Position), parent.Rotation * Local.Rotation, parent.Scale * Local.Scale};
  }
  bPoseStale = false;
}

const Mat4& SceneObject::WorldMatrix() const {
  if (!bMatrixStale) return Matrix;
  const glm::mat3 axes = glm::mat3_cast(Local.Rotation);
  Matrix = {Vec4(axes[0] * Local.Scale.x, 0), Vec4(axes[1] * Local.Scale.y, 0), Vec4(axes[2] * Local.Scale.z, 0),
            Vec4(Local.Position, 1)};
  if (ParentObject) Matrix = ParentObject->WorldMatrix() * Matrix;
  bMatrixStale = false;
  return Matrix;
}

Vec3 SceneObject::LocalToWorld(const Vec3& InPoint) const {
  const Pose& pose = WorldPose();
  return pose.Position + pose.Rotation * (pose.Scale * InPoint);
}

Vec3 SceneObject::WorldToLocal(const Vec3& InPoint) const {
  const Pose& pose = WorldPose();
  // Undoes LocalToWorld in reverse order: position, rotation, scale. The conjugate is the inverse
  // only of a unit quaternion.
  Vec3 point = glm::conjugate(pose.Rotation) * (InPoint - pose.Position);
  // A flattened axis cannot be undone and gives 0: with scale (2, 0, 1), an offset of (4, 5, 6)
  // becomes (2, 0, 6).
  for (int axis = 0; axis < 3; ++axis) point[axis] = pose.Scale[axis] == 0 ? 0 : point[axis] / pose.Scale[axis];
  return point;
}

void SceneObject::SetLocalPosition(const Vec3& InPosition) {
  Local.Position = InPosition;
  MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& InRotation) {
  Local.Rotation = InRotation;
  MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& InScale) {
  Local.Scale = InScale;
  MarkMoved();
}

void SceneObject::SetPosition(const Vec3& InPosition) {
  SetLocalPosition(ParentObject ? ParentObject->WorldToLocal(InPosition) : InPosition);
}

void SceneObject::SetRotation(const Quat& InRotation) {
  // Normalizing keeps rounding errors from piling up over many turns.
  SetLocalRotation(glm::normalize(ParentObject ? glm::conjugate(ParentObject->Rotation()) * InRotation : InRotation));
}

void SceneObject::Rotate(const Vec3& InDegrees, ESpace InSpace) {
  // A turn on the left is about the world's axes, one on the right about the object's own.
  if (InSpace == ESpace::World) return SetRotation(FromEuler(InDegrees) * Rotation());
  SetLocalRotation(glm::normalize(Local.Rotation * FromEuler(InDegrees)));
}

void SceneObject::SetUp(const Vec3& InDirection) {
  const Vec3 up = Normalized(InDirection);
  if (IsZero(up)) return;
  // The shortest turn from the y axis, which straight down leaves open: that one is taken about z.
  const Quat turn(1 + up.y, up.z, 0, -up.x);
  // The turn is not yet of unit length, which SetRotation mends: up = (1, 0, 0) gives w = 1, z =
  // -1, a turn of -90 degrees about z.
  SetRotation(glm::dot(turn, turn) < 1e-12f ? Quat(0, 0, 0, 1) : turn);
}

void SceneObject::SetForward(const Vec3& InDirection) {
  if (!IsZero(InDirection)) SetRotation(LookRotation(InDirection));
}

}  // namespace host
