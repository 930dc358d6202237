#pragma once

#include "host/core/math.h"
#include "host/scene/behaviour.h"
#include "host/tween/tween.h"

/// Shows and hides its element by tweening between two poses, in unscaled time.
class UIShowHideElement : public host::Behaviour {
 public:
  /// Tweens the anchored position.
  bool bMove = false;
  host::Vec2 HiddenPosition{0};
  host::Vec2 ShownPosition{0};
  bool bScale = false;
  host::Vec3 HiddenScale{0};
  host::Vec3 ShownScale{1};
  float Duration = 0.3f;
  float Delay = 0;
  host::Ease Ease = host::Ease::OutQuad;
  bool DisableAfterHide = true;

  void Describe(host::Fields& InFields) override;

  /// Kills the element's tweens and activates it. The flag snaps the position first, never the scale.
  void Show(bool bFromHidden);
  /// Running tweens go on beside it.
  void Hide(bool bFromShown);

 private:
  host::Rect* MovedRect();
  host::Tween Timed(host::Tween InTween) const;

  host::Ref<host::Rect> MyRect;
};
