#pragma once

#include "host/core/fields.h"
#include "host/scene/behaviour.h"

/// Covers the lobby and the world behind it each time that the lobby opens, and lifts once the camera has landed: after
/// a run it hides the flight home, over no ground; on the first lobby of a launch there is no flight, so it lifts at
/// once. It fades its object's widget group, so that whatever is drawn on the curtain lifts with it.
class UILobbyCurtain : public host::Behaviour {
 public:
  float FadeSeconds = 0.3f;

  void Describe(host::Fields& InFields) override { InFields("FadeSeconds", FadeSeconds); }

 protected:
  void OnEnable() override;

 private:
  void OnUpdate(float InDeltaTime) override;

  bool bLifting = false;
};
