#pragma once

#include "host/scene/behaviour.h"

namespace host {
class Slider;
class Text;
}  // namespace host

/// How much of the stage's time has passed, refreshed once a second.
class UIStageProgress : public host::Behaviour {
 public:
  host::Ref<host::Slider> MySlider;
  host::Ref<host::Text> Percentage;

  void Describe(host::Fields& InFields) override;

  void BeginPlay();
  /// The loop ends with the run's token.
  void EndPlay() {}

 private:
  host::Task TickTask();
  void Refresh();
};
