/*
 * Maps the share of time that has passed to the share of change made, with both ends pinned so
 * that rounding cannot leave a tween short.
 */
#include "host/tween/ease.h"

#include <cmath>
#include <numbers>

namespace host {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float EaseInBack(float InTime) {
  constexpr float Pull = 1.70158f;  // Overshoots by a tenth.
  return InTime * InTime * ((Pull + 1) * InTime - Pull);
}

}  // namespace

float Evaluate(Ease InEase, float InTime) {
  if (InTime <= 0) return 0;
  if (InTime >= 1) return 1;

  const float left = 1 - InTime;
  switch (InEase) {
    case Ease::Linear:
      return InTime;
    case Ease::OutSine:
      return std::sin(InTime * Pi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(InTime * Pi)) / 2;
    case Ease::InQuad:
      return InTime * InTime;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::OutCirc:
      return std::sqrt(1 - left * left);
    case Ease::InBack:
      return EaseInBack(InTime);
    case Ease::OutBack:
      // The same curve turned about its middle: at 0.5 `EaseInBack` gives about -0.088, so this
      // gives 1.088.
      return 1 - EaseInBack(left);
  }
  return InTime;
}

}  // namespace host
