#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/calendar.h"
#include "host/core/log.h"
#include "host/core/math.h"
#include "host/render/offscreen_surface.h"
#include "host/scene/engine.h"

namespace host {
class Behaviour;
}

struct SessionSettings {
  std::uint64_t Seed = 1;
  /// Empty means a fresh temporary folder, and the content beside the program.
  std::filesystem::path DataFolder;
  std::filesystem::path ContentFolder;
  host::Int2 ScreenSize{540, 960};
  bool bDebug = false;
};

/// The real game with no window, from its loading scene on, at 60 frames to the simulated second. It prints and counts
/// the errors that are logged. Whatever cannot go on throws std::runtime_error, as does content that fails the start.
class Session {
 public:
  static constexpr float FrameSeconds = 1.f / 60;

  /// The calendar clock. It moves with the frames, and may be set.
  host::DateTime Now = std::chrono::sys_days(std::chrono::year(2030) / 6 / 15) + std::chrono::hours(12);
  int ErrorCount = 0;
  /// The beginnings of the errors that do not count. The horde may still kill the hero just after a run has ended.
  std::vector<std::string> NormalErrors{"Something went wrong here: GameState:END"};

  explicit Session(const SessionSettings& InSettings);
  ~Session();

  void Step(int InFrames = 1);
  void Advance(float InSeconds) { Step(host::RoundToInt(InSeconds / FrameSeconds)); }
  /// Steps until the condition holds, which is asked once before every frame.
  void StepUntil(std::string_view InWhat, const std::function<bool()>& InCondition, float InSeconds = 30);
  /// Waits until the widget can be reached, taps it, and lets the tap arrive.
  void Tap(const host::Behaviour& InWidget);

  /// Waits for the first lobby to be ready for touches.
  void ReachLobby();
  /// From the lobby into a run that is under way, with its first card taken and the thumb lifted.
  void ReachRun();
  /// Gives the profile a hero and makes it the active one, in the lobby. An id that is not a hero's is a bad argument.
  void ChooseHero(const std::string& InUnitID);

  host::OffscreenSurface& Surface();
  void SavePicture(const std::filesystem::path& InFile);

 private:
  void OnLog(host::ELogLevel InLevel, std::string_view InMessage);

  std::filesystem::path TemporaryFolder;
  std::optional<host::Engine> Game;
  std::optional<host::OffscreenSurface> Offscreen;
};
