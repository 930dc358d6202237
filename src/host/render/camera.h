#pragma once

#include "host/core/math.h"
#include "host/render/geometry.h"
#include "host/scene/behaviour.h"

namespace host {

/// Looks along its object's +z, with +x to the right and +y up. Screen points are pixels from the bottom left corner.
class Camera : public Behaviour {
 public:
  bool bOrthographic = false;
  /// From the bottom of the picture to the top, in degrees.
  float FieldOfView = 60;
  /// Half the height of an orthographic view.
  float OrthographicSize = 5;
  float NearClip = 0.5f;
  float FarClip = 200;
  Color Background{0.106f, 0.137f, 0.251f, 1};

  Camera();
  void Describe(Fields& InFields) override;

  /// The one that is drawn: the oldest enabled camera on an active object. Create hooks can already ask for it.
  static Camera* Main();

  /// Width over height.
  float Aspect() const;
  /// Half the width and the height of what is seen at a distance ahead.
  Vec2 HalfExtentAt(float InDepth) const;
  Mat4 ViewProjection() const;

  /// In these three, z is the distance ahead of the camera. The viewport runs from 0 to 1.
  Vec3 WorldToViewport(const Vec3& InPoint) const;
  Vec3 WorldToScreen(const Vec3& InPoint) const;
  Vec3 ScreenToWorld(const Vec3& InPoint) const;

  Ray ScreenToRay(const Vec2& InPoint) const;
  /// The object of the nearest solid mesh under a screen point, if any.
  SceneObject* Pick(const Vec2& InPoint) const;
  /// True when what `Pick` finds is InModel or a piece of it.
  bool Picks(const Vec2& InPoint, const SceneObject& InModel) const;
};

}  // namespace host
