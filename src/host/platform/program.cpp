/*
 * Takes a game from its command line to its exit code. RunProgram reads the options, then Play
 * sets up the window, the engine and the loop, loads the first scene and runs it. Play reports
 * trouble by throwing std::runtime_error, which RunProgram turns into a message and a failing
 * code. Everything Play builds on its stack is gone before SDL_Quit.
 */
#include "host/platform/program.h"

#include <fmt/format.h>

#include <random>
#include <stdexcept>

#include "host/core/log.h"
#include "host/platform/folders.h"
#include "host/platform/frame_loop.h"
#include "host/platform/options.h"
#include "host/platform/window.h"
#include "host/scene/assets.h"
#include "host/scene/engine.h"
#include "host/scene/scene.h"
#include "host/services/store.h"
#include "host/sound/mixer.h"

namespace host {
namespace {

constexpr int ExitOnBadUsage = 2;

// Checks both folders before a window opens. It moves the component types out of InProgram, so it
// can serve one start.
EngineSettings SettingsFor(ProgramSettings& InProgram, const Options& InOptions) {
  const std::filesystem::path content =
      InOptions.ContentFolder.empty() ? DefaultContentFolder() : InOptions.ContentFolder;
  if (!std::filesystem::exists(content / "catalog.json")) {
    throw std::runtime_error(fmt::format("{} does not hold the game's content", content.string()));
  }
  const std::filesystem::path data =
      InOptions.DataFolder.empty() ? DefaultDataFolder(InProgram.Name) : InOptions.DataFolder;
  if (data.empty()) throw std::runtime_error("There is no folder to keep the profile in: name one with --data-dir");

  return {.ContentFolders = {content},
          .DataFolder = data,
          .Components = std::move(InProgram.Components),
          .Seed = std::random_device()(),
          .bDebug = InOptions.bDebug};
}

void Play(ProgramSettings& InProgram, const Options& InOptions) {
  // Comes first, so a signal during loading is remembered and ends the loop before its first pass.
  FrameLoop::CatchSignals();
  if (InOptions.bDebug) SetLogSink(PrintLog);
  EngineSettings settings = SettingsFor(InProgram, InOptions);
  // Stands before the engine, which needs the size of its viewport, and so is also destroyed after
  // it.
  const Window window(InProgram.WindowTitle.c_str(), InOptions.WindowSize);
  settings.ScreenSize = window.GetViewport().Size;

  Engine engine(std::move(settings));
  if (const std::optional<std::string>& failure = Store::Get().OpenFailure()) throw std::runtime_error(*failure);
  FrameLoop loop(engine, window);
  Mixer::Get().Open();

  Scene::Get().Load(InProgram.FirstScene);
  engine.Step(0);
  // Looks for the scene's objects after a step of zero seconds. A start fault is left alone here:
  // the loop then ends at once, and the check after it throws the fault's own message.
  if (Scene::Get().Roots().empty() && !Assets::Get().StartFault()) {
    throw std::runtime_error(fmt::format("The scene {} cannot be loaded", InProgram.FirstScene));
  }
  loop.Run();
  if (const std::optional<std::string>& fault = Assets::Get().StartFault()) throw std::runtime_error(*fault);
}

}  // namespace

int RunProgram(ProgramSettings InSettings, std::span<const char* const> InArguments) {
  Options options;
  try {
    // An empty list has no program name to leave out, and subspan(1) is not allowed on it.
    options = Options::Parse(InArguments.empty() ? InArguments : InArguments.subspan(1));
  } catch (const std::invalid_argument& mistake) {
    fmt::print(stderr, "{}: {}\n{}", InSettings.Name, mistake.what(), Options::Usage(InSettings.Name));
    return ExitOnBadUsage;
  }
  if (options.bHelp) {
    fmt::print("{}", Options::Usage(InSettings.Name));
    return EXIT_SUCCESS;
  }

  int exitCode = EXIT_SUCCESS;
  try {
    Play(InSettings, options);
  } catch (const std::runtime_error& failure) {
    fmt::print(stderr, "{}: {}\n", InSettings.Name, failure.what());
    exitCode = EXIT_FAILURE;
  }
  SDL_Quit();
  return exitCode;
}

}  // namespace host
