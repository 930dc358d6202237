#pragma once

#include <vector>

#include "host/scene/behaviour.h"
#include "host/tween/tween.h"

namespace host {
class Image;
class Slider;
class Text;
}  // namespace host

class UISelectedSkills;

/// The experience bar and the level, with the strip of owned abilities under them.
class UIPlayerLevelProgress : public host::Behaviour {
 public:
  host::Ref<host::Text> LevelLabel;
  host::Ref<host::Slider> MySlider;
  bool bBlinkEnabled = true;
  std::vector<host::Ref<host::Image>> BlinkImages;
  host::Ref<UISelectedSkills> m_selectedSkills;

  void Describe(host::Fields& InFields) override;

  void BeginPlay();
  void EndPlay();

 private:
  void ToggleSubsToXPEvents(bool bSubs);
  void CPCOnEventOnNewLevel(int InNewLevel, int InMinXP, int InMaxXP, int InCurrentXP);
  void CPCOnEventOnXPChange(int InCurrentXP);

  /// The last image's.
  host::Tween Blink;
};
