/*
 * Copies the camera's rotation, so the object matches its direction instead of pointing at its
 * position.
 */
#include "framework/behaviours/face_to_camera.h"

#include "host/render/camera.h"
#include "host/scene/scene_object.h"

void FaceToCamera::OnEnable() { FaceToMe = host::Camera::Main(); }

void FaceToCamera::OnLateUpdate(float InDeltaTime) {
  if (FaceToMe) Object().SetRotation(FaceToMe->Object().Rotation());
}
