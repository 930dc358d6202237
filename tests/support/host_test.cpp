/*
 * Gives each test an engine of its own on a fresh temporary folder, and drives its frames and
 * calendar by hand. The constructor prepares folders, settings and the log sink, Restart builds
 * the engine from them, and Step moves both clocks. Logged errors pile up until a test takes them,
 * and TearDown fails the test over those that are left.
 */
#include "support/host_test.h"

#include <fstream>
#include <stdexcept>

#include "host/core/text.h"

// The new GUID keeps tests that run at the same time out of each other's files.
HostTest::HostTest() : Folder(std::filesystem::temp_directory_path() / ("rivetstorm-test-" + host::NewGuid())) {
  std::filesystem::create_directories(Folder / "content");
  std::filesystem::create_directories(Folder / "data");
  Settings.ContentFolders = {Folder / "content"};
  Settings.DataFolder = Folder / "data";
  Settings.Seed = 1;
  Settings.CalendarClock = [this] { return Now; };
  Settings.UtcOffset = host::TimeSpan(0);
  host::SetLogSink([this](host::ELogLevel InLevel, std::string_view InMessage) {
    if (InLevel == host::ELogLevel::Error) Errors.emplace_back(InMessage);
    if (InLevel == host::ELogLevel::Warning) Warnings.emplace_back(InMessage);
  });
}

HostTest::~HostTest() {
  Engine.reset();
  // The sink captures this object, so it is removed before the message lists die, but after the
  // engine, whose shutdown may still log.
  host::SetLogSink(nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(Folder, ignored);
}

void HostTest::TearDown() {
  // The engine ends first, so that errors logged during its shutdown count too.
  Engine.reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged that the test did not expect";
}

void HostTest::Restart() {
  Engine.reset();
  Engine.emplace(Settings);
}

void HostTest::WriteWhileClosed(std::string_view InKey, std::optional<host::StoreValue> InValue,
                                std::string_view InFile) {
  Engine.reset();
  host::StoreFile file;
  host::StoreValues values;
  if (file.Load(Settings.DataFolder / InFile, values) != host::StoreFile::EResult::Sound)
    throw std::runtime_error(fmt::format("{} cannot be read", InFile));
  // The old entry has to go first, because emplace leaves an existing key as it is.
  values.erase(std::string(InKey));
  if (InValue) values.emplace(InKey, std::move(*InValue));
  if (!file.Write(values, {std::string(InKey)})) throw std::runtime_error(file.LastError());
}

void HostTest::UseShippedContent() { Settings.ContentFolders.emplace_back(SHIPPED_CONTENT); }

void HostTest::WriteContent(std::string_view InPath, std::string_view InText) {
  const std::filesystem::path file = Folder / "content" / InPath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << InText;
}

host::SceneObject& HostTest::Spawn(std::string_view InTemplate, host::SceneObject* InParent) {
  // A new number for each call gives each template a path of its own, so the asset store cannot
  // answer with an earlier one.
  const std::string path = fmt::format("spawned_{}.json", ++SpawnCount);
  WriteContent(path, InTemplate);
  const host::Template* spawned = host::Assets::Get().File<host::Template>(path);
  host::SceneObject* object = spawned ? spawned->Instantiate(InParent) : nullptr;
  if (!object) throw std::runtime_error(fmt::format("{}", fmt::join(TakeErrors(), "\n")));
  return *object;
}

void HostTest::Step(int InFrames) {
  for (int i = 0; i < InFrames; ++i) {
    // Steps of 17, 17 and 16 milliseconds make 50 for three frames, so whole milliseconds keep
    // pace with 60 frames a second.
    Now += host::TimeSpan(++FrameCount % 3 == 0 ? 16 : 17);
    Engine->Step(FrameSeconds);
  }
}

bool HostTest::StepUntil(const std::function<bool()>& InCondition, float InSeconds) {
  for (int framesLeft = host::RoundToInt(InSeconds / FrameSeconds); !InCondition(); Step()) {
    // One second allows 60 steps and 61 checks: the condition is tested before the first step and
    // again after the last.
    if (framesLeft-- == 0) return false;
  }
  return true;
}
