#pragma once

#include "host/core/event.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"
#include "host/widgets/input/pointer_listener.h"

namespace host {
class Camera;
}

/// Turns a model as a pointer drags across its element, and lets it coast when released.
class DragRotateTag : public host::Behaviour, public host::PointerListener {
 public:
  /// Raised when drags in quick succession add up to `FastRotationThreshold`.
  host::Event<> EventOnFastRotation;
  /// Called for a release that was no drag.
  host::Handler<> OnPointerUpEvent;

  host::Ref<host::SceneObject> HeroVisual;
  /// In the model's own space.
  host::Vec3 RotationAxis{0, 1, 0};
  /// Counts any press on the element, not only one on the model.
  bool bUseCanvasRaycater = false;
  /// The squared distance in the world beyond which a press is a drag.
  float ROTATE_THRESHOLD = 1;
  float RotationSpeed = 10;
  float FastRotationThreshold = 3500;

  void Describe(host::Fields& InFields) override;
  void OnPointerDown(const host::PointerEvent& InEvent) override;
  void OnPointerUp(const host::PointerEvent& InEvent) override;
  bool FollowsDrags() const override { return true; }

  void SetHeroVisual(host::SceneObject* InObject);
  /// The point at depth 10 under a screen point, with z set to 0.
  host::Vec3 UpdatePos(const host::Vec2& InPos) const;
  bool CheckDragTreshold(float InMoveDist) const { return ROTATE_THRESHOLD < InMoveDist; }

 private:
  void OnCreate() override;
  void OnUpdate(float InDeltaTime) override;
  void FollowPointer();
  void CountTowardsFastRotation(float InMoveDist, float InNow);

  host::Ref<host::Camera> Cam;
  host::Vec3 PrevMousePos{0};
  host::Vec3 DeltaPos{0};
  host::Vec3 ClickPos{0};
  bool bRaycastHit = false;
  bool bMoved = false;
  bool bPointerDown = false;
  float CummulativeDeltaPosX = 0;
  /// When the last drag began, in seconds since the scene was loaded.
  float LastRotationTime = 0;
};
