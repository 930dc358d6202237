#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "host/core/calendar.h"
#include "host/core/math.h"
#include "host/scene/component_types.h"

namespace host {

struct EngineSettings {
  /// A file is taken from the first folder that has it.
  std::vector<std::filesystem::path> ContentFolders;
  /// Where the store and the services keep their files. Empty keeps nothing.
  std::filesystem::path DataFolder;
  /// The components of the layers above the host.
  ComponentTypes Components;
  std::uint64_t Seed = 0;
  /// The calendar clock, in UTC, and the time zone. Left empty, they are the device's.
  std::function<DateTime()> CalendarClock;
  std::optional<TimeSpan> UtcOffset;
  /// The picture's size in pixels.
  Int2 ScreenSize{540, 960};
  /// Keeps the objects tagged "DebugOnly", which templates otherwise leave out.
  bool bDebug = false;
};

/// One whole game, with or without a window. Every `EngineSystem` belongs to it, and only one exists at a time.
class Engine {
 public:
  explicit Engine(EngineSettings InSettings);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Destroys the scene and commits the store.
  ~Engine();

  static Engine& Get() { return *Current; }

  const EngineSettings& Settings() const { return Given; }

  /// Runs one frame of that many seconds, `Clock::LongestFrame` at most. Nothing runs in the background.
  void Step(float InSeconds);

  /// Sends the pause hook when this changes. Going to the background commits the store.
  void SetInBackground(bool bInInBackground);
  bool IsInBackground() const { return bInBackground; }

 private:
  static inline Engine* Current = nullptr;

  EngineSettings Given;
  bool bInBackground = false;
};

}  // namespace host
