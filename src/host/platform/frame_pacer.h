#pragma once

#include <chrono>
#include <optional>

namespace host {

/// The engine's frames that fill the time of one picture.
struct FramePlan {
  int Count;
  float Seconds;

  /// Equal frames, none longer than the engine allows and five at most. Beyond that the game slows down.
  static FramePlan For(float InSeconds);
};

/// Keeps pictures to the display's rate, or to 60 a second.
class FramePacer {
 public:
  /// Sleeps until the next picture is due, and gives the seconds since the last one was.
  float WaitForPicture(std::optional<int> InSyncRate);
  /// Forgets the time that has passed.
  void Restart() { LastPicture = Due = Timer::now(); }

 private:
  using Timer = std::chrono::steady_clock;

  Timer::time_point LastPicture = Timer::now();
  Timer::time_point Due = LastPicture;
};

}  // namespace host
