#pragma once

#include <vector>

#include "host/core/math.h"
#include "host/scene/behaviour.h"
#include "host/tween/tween.h"

namespace host {
class Image;
class Slider;
class Text;
}  // namespace host

class TrophyRoad;
class UIItemCounter;
class UITrophyRoadEntryAnimation;

/// One level of the trophy road: its number, its reward, and the bar to the next level.
class UITrophyRoadEntry : public host::Behaviour {
 public:
  /// Of a reward at rest, and of the next level's at its largest.
  static constexpr host::Vec2 RewardScales{1.2f, 1.4f};

  host::Ref<host::Slider> ProgressSlider;
  host::Ref<host::Text> LevelIndexText;
  host::Ref<host::Image> StartPoint;
  /// For a level that is reached, then for one ahead.
  std::vector<host::Color> StartPointColors;
  host::Ref<host::SceneObject> DoneImage;
  host::Ref<host::SceneObject> RewardBG;
  host::Ref<UIItemCounter> RewardCounter;

  int LevelIndex = 0;

  void Describe(host::Fields& InFields) override;

  void Refresh(const TrophyRoad& InData, int InLevelIndex);
  void RefreshSlider(const TrophyRoad& InData, int InLevelIndex);

  host::Tween PlayScalingUpSequence(float InPercent);
  host::Tween PlayProgressSequence(float InEndValue);
  host::Tween PlayeNewLevelSequence();
  void StopSequences();

 private:
  /// Looked up at each use: before the first run the road hides before its entries are ever created.
  UITrophyRoadEntryAnimation& Anims() const;
};
