#include "host/platform/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "host/core/clock.h"

namespace host {
namespace {

constexpr int MostFramesPerPicture = 5;
constexpr int UnsyncedRate = 60;

}  // namespace

FramePlan FramePlan::For(float InSeconds) {
  const float frames = std::clamp<float>(std::ceil(InSeconds / Clock::LongestFrame), 1, MostFramesPerPicture);
  return {static_cast<int>(frames), std::min(InSeconds / frames, Clock::LongestFrame)};
}

float FramePacer::WaitForPicture(std::optional<int> InSyncRate) {
  // Some drivers promise to wait for the display and do not. Pacing just above its rate holds those back, and never
  // gets in the way of one that does wait.
  const auto period = Timer::duration(std::chrono::seconds(1)) / (InSyncRate ? *InSyncRate + 1 : UnsyncedRate);
  Due = std::max(Due + period, Timer::now() - period / 2);
  std::this_thread::sleep_until(Due);

  const Timer::time_point now = Timer::now();
  return std::chrono::duration<float>(now - std::exchange(LastPicture, now)).count();
}

}  // namespace host
