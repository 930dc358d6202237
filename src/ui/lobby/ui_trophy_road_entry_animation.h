#pragma once

#include <vector>

#include "host/core/math.h"
#include "host/scene/behaviour.h"
#include "host/tween/tween.h"

namespace host {
class Image;
class Slider;
}  // namespace host

/// The tweens of one level of the trophy road.
class UITrophyRoadEntryAnimation : public host::Behaviour {
 public:
  /// Seconds for a whole bar.
  float SliderSpeed = 1;
  host::Ref<host::Slider> ProgressSlider;
  host::Ref<host::Image> StartPoint;
  /// The first is a reached level's.
  std::vector<host::Color> StartPointColor;
  host::Ref<host::SceneObject> RewardBG;
  host::Ref<host::SceneObject> DoneImage;

  void Describe(host::Fields& InFields) override;

  /// A bar that must go down is set at once.
  host::Tween PlayProgressAnimation(float InEndValue);
  host::Tween PlayRewardScaleUp(float InPercent);
  host::Tween PlayNewLevelAnimation();
  /// Nothing completes.
  void Stop();
};
