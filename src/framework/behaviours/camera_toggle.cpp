/*
 * Switches off an object without a camera too, as long as a main camera exists.
 */
#include "framework/behaviours/camera_toggle.h"

#include "host/render/camera.h"
#include "host/scene/scene_object.h"

void CameraToggle::OnStart() { Object().SetActive(Object().GetComponent<host::Camera>() == host::Camera::Main()); }
