#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/clock.h"
#include "host/core/log.h"
#include "host/scene/assets.h"
#include "host/scene/engine.h"
#include "host/scene/scene.h"
#include "host/services/store_file.h"

/// A real engine on temporary folders, with hand-driven clocks. An error in the log that the test did not take fails
/// it.
class HostTest : public testing::Test {
 protected:
  static constexpr float FrameSeconds = 1.f / 60;

  HostTest();
  ~HostTest() override;

  /// Starts the engine. A fixture changes `Settings` and writes content in its constructor, before this.
  void SetUp() override { Restart(); }
  void TearDown() override;

  /// Ends the game and starts another on the same folders.
  void Restart();
  /// Ends the game, and writes one value straight into a store file of the data folder, as another tool would while
  /// the game is closed. None deletes the key.
  void WriteWhileClosed(std::string_view InKey, std::optional<host::StoreValue> InValue,
                        std::string_view InFile = "prefs.db");
  /// Lets files that the test did not write come from the game's own content. Call it before the engine starts.
  void UseShippedContent();
  void WriteContent(std::string_view InPath, std::string_view InText);

  /// Instantiates a template given as text. The test stops if it is faulty.
  host::SceneObject& Spawn(std::string_view InTemplate, host::SceneObject* InParent = nullptr);

  /// The calendar moves on with the frames.
  void Step(int InFrames = 1);
  void Advance(float InSeconds) { Step(host::RoundToInt(InSeconds / FrameSeconds)); }
  /// False when the condition still does not hold after that many seconds.
  bool StepUntil(const std::function<bool()>& InCondition, float InSeconds = 10);

  /// The messages since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(Errors, {}); }
  std::vector<std::string> TakeWarnings() { return std::exchange(Warnings, {}); }

  std::filesystem::path Folder;
  host::EngineSettings Settings;
  /// The calendar clock, which a test may set. Local time is UTC.
  host::DateTime Now = std::chrono::sys_days(std::chrono::year(2030) / 6 / 15) + std::chrono::hours(12);
  std::optional<host::Engine> Engine;

 private:
  std::vector<std::string> Errors;
  std::vector<std::string> Warnings;
  int FrameCount = 0;
  int SpawnCount = 0;
};
