/*
 * Builds a quad sized to the camera's view when the camera is created, and hangs it on a child
 * object just inside the far clip plane. Later changes to the camera's lens or aspect do not
 * resize it.
 */
#include "framework/behaviours/camera_bg_plane.h"

#include <cmath>

#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/render/camera.h"
#include "host/render/mesh_renderer.h"
#include "host/scene/scene.h"

void CameraBGPlane::Describe(host::Fields& InFields) {
  InFields("BGPlaneMat", BGPlaneMat);
  InFields("bOrtho", bOrtho);
  InFields("Scale", Scale);
}

void CameraBGPlane::OnCreate() {
  const host::Camera* camera = Object().GetComponent<host::Camera>();
  if (!camera) return host::LogError("[ERROR] CameraGradientBackground must be attached to the Camera!");

  const float aspect = camera->Aspect();
  if (bOrtho) {
    BuildQuad({camera->OrthographicSize, camera->OrthographicSize / aspect});
  } else {
    // Half the height of the view at one unit before the far plane, where the quad ends up. With a
    // far clip of 101 and a field of view of 90 degrees it is 100 * tan(45) = 100; an aspect of 2
    // makes the half width 200.
    const float halfHeight = (camera->FarClip - 1) * std::tan(glm::radians(camera->FieldOfView) / 2);
    BuildQuad({halfHeight * aspect, halfHeight});
  }

  if (BGPlaneMat) PlaneMaterial.CopyFrom(*BGPlaneMat);
  // Set on this component's own material, so `BGPlaneMat` is not changed for its other users.
  PlaneMaterial.SetVector("_SecondTextureUV", {aspect * 2.8f, 2, 0, 0});

  host::SceneObject& plane = host::Scene::Get().Create("Gradient Plane", &Object());
  // The corners have a z of 1 themselves, which brings the quad to `FarClip - 1`.
  plane.SetLocalPosition({0, 0, camera->FarClip - 2});
  if (Scale > 0) plane.SetLocalScale(Scale);
  plane.AddComponent<host::MeshRenderer>([this](host::MeshRenderer& InRenderer) {
    // The renderer points at members of this component, which must therefore outlive it.
    InRenderer.Mesh = &PlaneMesh;
    InRenderer.Material = &PlaneMaterial;
  });
}

void CameraBGPlane::BuildQuad(const host::Vec2& InHalfSize) {
  const float w = InHalfSize.x;
  const float h = InHalfSize.y;
  const host::Vec3 corners[] = {{-w, h, 1}, {w, h, 1}, {-w, -h, 1}, {w, -h, 1}};
  // One channel for each corner, by which the material weighs its four colours.
  const host::Color weights[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  const host::Vec2 uvs[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  // Both triangles share the edge from 1 to 2 and wind the same way, so they face the same side.
  const int triangles[] = {0, 1, 2, 1, 3, 2};
  PlaneMesh.SetTriangles(corners, weights, uvs, triangles);
}
