#pragma once

#include "host/core/math.h"
#include "host/scene/behaviour.h"
#include "host/tween/tween.h"
#include "host/widgets/input/pointer_listener.h"

/// Makes a button shrink under the finger and bounce when it is released.
class ButtonAnimation : public host::Behaviour, public host::PointerListener {
 public:
  /// The two scales are factors of the rest scale.
  float pressScalePerc = 0.95f;
  float pressDurationSec = 0.2f;
  float releaseScalePerc = 1.03f;
  float releaseDurationSec = 0.3f;
  /// Makes `startScale` the rest scale, in place of the scale found at creation.
  bool bSetStartScale = false;
  host::Vec3 startScale{0};
  /// None is the button's own object.
  host::Ref<host::SceneObject> transformToScale;
  /// Without it, a release leaves the button at its pressed scale.
  bool isScaleUp = true;

  void Describe(host::Fields& InFields) override;
  void OnPointerDown(const host::PointerEvent& InEvent) override;
  void OnPointerUp(const host::PointerEvent& InEvent) override;
  void OnPointerExit(const host::PointerEvent& InEvent) override;

  virtual void PointerDown();
  virtual void PointerUp();
  void KillTween() { _currentTween.Kill(); }
  void SetStartScale(const host::Vec3& InNewStartScale) { _startScale = InNewStartScale; }

 protected:
  void OnCreate() override;
  void OnDestroy() override { KillTween(); }

 private:
  host::Vec3 _startScale{1};
  host::Tween _currentTween;
  bool _isDown = false;
};
