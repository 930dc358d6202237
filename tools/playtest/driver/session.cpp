/*
 * Runs the game's engine frame by frame and waits for its states to come about. Whatever takes
 * simulated time goes through Step, which moves the calendar and the engine together; StepUntil
 * repeats it until a condition holds or the time is up, and the taps and the ways to the lobby and
 * into a run are built on that. The log sink points at the session for as long as the engine
 * lives. Choosing a hero needs the lobby to have been reached first.
 */
#include "playtest/driver/session.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/component_list.h"
#include "combat/run/combat_game_state_controller.h"
#include "framework/ui/ui_loader_between.h"
#include "host/core/clock.h"
#include "host/core/text.h"
#include "host/platform/folders.h"
#include "host/scene/assets.h"
#include "host/scene/behaviour.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "host/services/store.h"
#include "host/widgets/input/pointer_input.h"
#include "playtest/driver/bot.h"
#include "playtest/driver/hands.h"
#include "shell/config/configs.h"
#include "shell/config/units_config.h"
#include "shell/constants.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"

Session::Session(const SessionSettings& InSettings) {
  host::SetLogSink([this](host::ELogLevel InLevel, std::string_view InMessage) { OnLog(InLevel, InMessage); });
  if (InSettings.DataFolder.empty())
    TemporaryFolder = std::filesystem::temp_directory_path() / ("rivetstorm-" + host::NewGuid());
  Game.emplace(host::EngineSettings{
      .ContentFolders = {InSettings.ContentFolder.empty() ? host::DefaultContentFolder() : InSettings.ContentFolder},
      .DataFolder = InSettings.DataFolder.empty() ? TemporaryFolder : InSettings.DataFolder,
      .Components = AllComponents(),
      .Seed = InSettings.Seed,
      .CalendarClock = [this] { return Now; },
      .UtcOffset = host::TimeSpan(0),
      .ScreenSize = InSettings.ScreenSize,
      .bDebug = InSettings.bDebug});
  if (const std::optional<std::string>& failure = host::Store::Get().OpenFailure()) {
    // A constructor that throws gets no destructor call, so the sink, which holds this, must be
    // taken down here.
    host::SetLogSink(nullptr);
    throw std::runtime_error(*failure);
  }
  host::Scene::Get().Load("Loading");
}

Session::~Session() {
  // Members are destroyed after this body has ended, so without this line the surface would
  // outlive the engine.
  Offscreen.reset();
  // As the game quits: to the background, which commits and renews the backups, and then gone.
  if (Game) Game->SetInBackground(true);
  Game.reset();
  // Taken down after the engine, so that errors logged while it shuts down are still printed.
  host::SetLogSink(nullptr);
  std::error_code ignored;
  // The path is set just when the caller named no data folder, so a folder of the caller's is
  // never deleted. With the error code, a file that cannot be removed does not throw out of the
  // destructor.
  if (!TemporaryFolder.empty()) std::filesystem::remove_all(TemporaryFolder, ignored);
}

void Session::OnLog(host::ELogLevel InLevel, std::string_view InMessage) {
  const auto begins = [&](const std::string& InNormal) { return InMessage.starts_with(InNormal); };
  // Normal errors are recognised by how they begin, and are neither counted nor printed.
  if (InLevel != host::ELogLevel::Error || std::ranges::any_of(NormalErrors, begins)) return;
  ++ErrorCount;
  host::PrintLog(InLevel, InMessage);
}

void Session::Step(int InFrames) {
  for (int i = 0; i < InFrames; ++i) {
    // 16 + 17 + 17 = 50, and three frames of 1/60 s last 50 ms, so the calendar keeps pace with
    // the frames without drifting.
    Now += host::TimeSpan(host::Clock::Get().Frame() % 3 == 0 ? 16 : 17);
    Game->Step(FrameSeconds);
    if (const std::optional<std::string>& fault = host::Assets::Get().StartFault()) throw std::runtime_error(*fault);
  }
}

void Session::StepUntil(std::string_view InWhat, const std::function<bool()>& InCondition, float InSeconds) {
  for (int framesLeft = host::RoundToInt(InSeconds / FrameSeconds); !InCondition(); Step()) {
    // The default of 30 s gives 1800 frames. The condition is asked once more after the last of
    // them, and the throw comes if that answer is still no.
    if (framesLeft-- == 0) throw std::runtime_error(fmt::format("Stuck: waited {} s for {}", InSeconds, InWhat));
  }
}

void Session::Tap(const host::Behaviour& InWidget) {
  // The tap is itself the condition: it is tried before each frame until it succeeds, and the
  // widget's path names it if the wait gets stuck.
  StepUntil(InWidget.Object().Path(), [&] { return Hands::Tap(InWidget); });
  Step();
}

void Session::ReachLobby() {
  StepUntil("the lobby", [] { return TheGameMode::InLobby() && !host::Scene::Get().FindComponent<UILoaderBetween>(); });
}

void Session::ReachRun() {
  Bot bot(Bot::EStyle::idle, Game->Settings().Seed);
  StepUntil("a run", [&] {
    // Some elapsed time is asked for as well, since a run that merely exists may not have begun to
    // move.
    if (const CombatGameStateController* run = TheGameMode::Run(); run && run->State->ElapsedTime > 0.1f) return true;
    bot.Act();
    if (TheGameMode::InLobby()) bot.PressStart();
    return false;
  });
  host::PointerInput::Get().CancelAll();
}

void Session::ChooseHero(const std::string& InUnitID) {
  // The heroes are the units that the roster lists.
  if (!Configs::I().Units->Get(InUnitID) || !InUnitID.starts_with("P_"))
    throw std::invalid_argument(fmt::format("--unit takes a hero, and {} is none", InUnitID));
  // A hero that the profile already has is not added a second time.
  if (!QUAXStatics::UserHasUnit(InUnitID))
    TheGameMode::Profile()->AddItem({Constants::Inventory::Type_Unit, InUnitID, 1});
  TheGameMode::InLobby()->SwitchActiveUnitVisual(InUnitID);
}

// The surface is made at the first request and then kept, so a session that takes no pictures has
// none.
host::OffscreenSurface& Session::Surface() { return Offscreen ? *Offscreen : Offscreen.emplace(); }

void Session::SavePicture(const std::filesystem::path& InFile) { Surface().Capture().SavePng(InFile); }
