#pragma once

#include "host/render/roster.h"
#include "host/render/virtual_camera.h"

namespace host {

class Camera;

/// Puts the camera on its object where the `VirtualCamera` of the highest priority is, gliding from one to the next.
class CameraRig : public Rostered<CameraRig> {
 public:
  /// Unscaled, so that a blend also finishes behind a panel that pauses the game.
  float BlendSeconds = 0.8f;

  void Describe(Fields& InFields) override;

  /// The engine calls this once a frame, after everything has moved and before the late updates.
  static void StepAll();

  bool IsBlending() const { return BlendLeft > 0; }
  /// True when the rig films the camera that it should, with no blend left: nothing it is asked to show is on its way.
  bool IsSettled() const;
  /// Whether every rig is settled, and so whether what the cameras see is where it will stay.
  static bool AllSettled();

 private:
  void OnCreate() override;

  /// The live camera, unless an enabled one of a higher priority has come; the first one when none is live.
  VirtualCamera* BestCamera() const;
  void ChooseLiveCamera();
  void Step();

  Ref<Camera> Lens;
  Ref<VirtualCamera> Live;
  CameraShot BlendFrom;
  float BlendLeft = 0;
};

}  // namespace host
