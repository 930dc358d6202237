#pragma once

namespace host {

/// How a tween spreads its change over its time.
enum class Ease {
  Linear,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  OutCirc,
  InBack,
  OutBack,
};

/// The share of the change that is made at `InTime`, from 0 to 1. The two back curves overshoot.
float Evaluate(Ease InEase, float InTime);

}  // namespace host
