#pragma once

#include "framework/rate_us/rate_us_controller.h"

/// The game's rating prompt. It sets no condition of its own, since `TheGameMode::RateUsRoutine` picks the moment.
class RateUsController_QUAX : public RateUsController {
 public:
  bool ShowRateUsCondition(int InIntParam, bool bBoolParam, float InFloatParam) override { return true; }
};
