/*
 * Converts points between world, viewport and pixels from the pose of the camera's object, and
 * finds the mesh under a screen point. Both directions scale by HalfExtentAt, so a change to it
 * moves projection and picking together. A pick goes from ScreenToRay, which is built on
 * ScreenToWorld, to each rostered mesh renderer. Cameras enlist in one shared list as they are
 * constructed, and Main searches it in that order.
 */
#include "host/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "host/core/fields.h"
#include "host/core/screen.h"
#include "host/render/mesh_renderer.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

/// Every camera, the oldest first.
struct Cameras : EngineSystem<Cameras> {
  std::vector<Ref<Camera>> All;
};

}  // namespace

Camera::Camera() {
  std::vector<Ref<Camera>>& all = Cameras::Get().All;
  // Empty entries are cleared only here, so the list can hold some between two constructions. Main
  // tests each one for that reason.
  std::erase_if(all, [](const Ref<Camera>& InCamera) { return !InCamera; });
  all.emplace_back(this);
}

void Camera::Describe(Fields& InFields) {
  InFields("bOrthographic", bOrthographic);
  InFields("FieldOfView", FieldOfView);
  InFields("OrthographicSize", OrthographicSize);
  InFields("NearClip", NearClip);
  InFields("FarClip", FarClip);
  InFields("Background", Background);
  // The projections divide by FarClip - NearClip, so equal planes would give no usable matrix.
  if (NearClip <= 0 || FarClip <= NearClip) InFields.Fail("expected 0 < NearClip < FarClip");
}

Camera* Camera::Main() {
  for (Camera* camera : Cameras::Get().All) {
    if (camera && camera->IsEnabled() && camera->Object().IsActiveInHierarchy()) return camera;
  }
  return nullptr;
}

float Camera::Aspect() const { return Screen::Get().Aspect(); }

Vec2 Camera::HalfExtentAt(float InDepth) const {
  // At 60 degrees and a depth of 10 the half height is 10 * tan(30°), about 5.77. An orthographic
  // view ignores the depth.
  const float height = bOrthographic ? OrthographicSize : InDepth * std::tan(glm::radians(FieldOfView) / 2);
  return {height * Aspect(), height};
}

Mat4 Camera::ViewProjection() const {
  const Vec2 half = HalfExtentAt(NearClip);
  const Mat4 projection = bOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                                        : glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClip, FarClip);
  // This undoes the object's pose: a point is first moved by the negative position, then turned by
  // the conjugate, which is the inverse of a unit rotation. The object's scale plays no part.
  return glm::translate(projection * glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Vec3 Camera::WorldToViewport(const Vec3& InPoint) const {
  const Vec3 seen = glm::conjugate(Object().Rotation()) * (InPoint - Object().Position());
  const Vec2 half = HalfExtentAt(seen.z);
  // In perspective nothing has any extent at depth 0, and the division below would not give finite
  // numbers.
  if (half.y == 0) return {0, 0, seen.z};
  // A point on the right edge has seen.x / half.x = 1, which becomes 1 * 0.5 + 0.5 = 1. Behind a
  // perspective camera the extent is negative too, so x and y come out mirrored and only the
  // negative z tells.
  return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(const Vec3& InPoint) const { return WorldToViewport(InPoint) * Vec3(Screen::Get().Size, 1); }

Vec3 Camera::ScreenToWorld(const Vec3& InPoint) const {
  const Vec2 fromCenter = Vec2(InPoint) / Vec2(Screen::Get().Size) * 2.f - 1.f;
  return Object().Position() + Object().Rotation() * Vec3(fromCenter * HalfExtentAt(InPoint.z), InPoint.z);
}

Ray Camera::ScreenToRay(const Vec2& InPoint) const {
  // Distances along the ray count from the near plane, so what lies before it is not hit. Taking a
  // second point on the far plane gives the direction for both kinds of view, but does not end the
  // ray there.
  const Vec3 origin = ScreenToWorld({InPoint, NearClip});
  return {origin, Normalized(ScreenToWorld({InPoint, FarClip}) - origin)};
}

SceneObject* Camera::Pick(const Vec2& InPoint) const {
  const Ray ray = ScreenToRay(InPoint);
  SceneObject* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const MeshRenderer* renderer : Roster<MeshRenderer>::Get().Members()) {
    const std::optional<float> distance = renderer->Intersect(ray);
    if (distance && *distance < nearestDistance) {
      nearest = &renderer->Object();
      nearestDistance = *distance;
    }
  }
  return nearest;
}

bool Camera::Picks(const Vec2& InPoint, const SceneObject& InModel) const {
  // Climbs from the piece that was hit towards the root. It ends at null when nothing was hit or
  // InModel is not among the ancestors.
  const SceneObject* piece = Pick(InPoint);
  while (piece && piece != &InModel) piece = piece->Parent();
  return piece != nullptr;
}

}  // namespace host
