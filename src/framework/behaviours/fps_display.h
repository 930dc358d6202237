#pragma once

#include "host/scene/behaviour.h"

namespace host {
class Text;
}

/// Shows the frame rate in the label on its object: green, yellow or red.
class FPSDisplay : public host::Behaviour {
 public:
  /// Seconds.
  float MeasureInterval = 0.5f;

  void Describe(host::Fields& InFields) override;

 private:
  void OnStart() override;
  void OnUpdate(float InDeltaTime) override;

  host::Ref<host::Text> Label;
  float ElapsedTime = 0;
  int FramesCount = 0;
};
