/*
 * Feeds the game random touches, button taps, resizes, advertising states and calendar jumps, then
 * has a bot play on from wherever that led. The two alternate until the asked minutes have passed
 * on the game's clock, with touches cancelled at each handover so that neither inherits the
 * other's fingers. The balances are checked after each of the monkey's frames, and a negative one
 * ends the command with an exception. The draws here come from the seed, through one generator for
 * the turns and another for the mischief.
 */
#include <fmt/format.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "combat/run/combat_game_state_controller.h"
#include "framework/inventory/item.h"
#include "host/core/calendar.h"
#include "host/core/clock.h"
#include "host/core/random.h"
#include "host/core/screen.h"
#include "host/scene/engine.h"
#include "host/scene/scene.h"
#include "host/services/advertising.h"
#include "host/services/local_advertising.h"
#include "host/widgets/button.h"
#include "host/widgets/input/pointer_input.h"
#include "playtest/commands/arguments.h"
#include "playtest/commands/commands.h"
#include "playtest/driver/bot.h"
#include "playtest/driver/hands.h"
#include "playtest/driver/session.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"

namespace {

/// Does to the game, at random, whatever a player, a window or a clock can.
class Mischief {
 public:
  Mischief(Session& InGame, std::uint64_t InSeed) : Game(InGame), Whim(InSeed) {}

  void Act() {
    if (OneIn(4)) UseFinger(Whim.Int(0, FingerCount));
    if (OneIn(25)) TapSomeButton();
    if (OneIn(40)) DecideAdvertising();
    if (OneIn(900)) VisitBackground();
    if (OneIn(900)) host::Screen::Get().Size = {Whim.Int(411, 721), 960};
    if (OneIn(1500)) JumpCalendar();
  }

  // Both halves belong together: with Down left as it was, the monkey would go on to move or
  // release touches that the input has dropped.
  void LiftAll() {
    host::PointerInput::Get().CancelAll();
    Down = {};
  }

 private:
  static constexpr int FingerCount = 3;
  /// Apart from those that `Hands` uses.
  static constexpr int FirstFingerId = 10;

  bool OneIn(int InOdds) { return Whim.Int(0, InOdds) == 0; }

  void UseFinger(int InFinger) {
    host::PointerInput& input = host::PointerInput::Get();
    // Down holds where each finger last was, and nothing for a lifted one. A lifted finger presses
    // anywhere on the screen; one that is down is released in a third of the cases and otherwise
    // dragged, with nothing to keep it within the screen.
    std::optional<host::Vec2>& place = Down[InFinger];
    if (!place) {
      place = host::Vec2{Whim.Float(), Whim.Float()} * host::Vec2(host::Screen::Get().Size);
      input.Press(FirstFingerId + InFinger, *place);
    } else if (OneIn(3)) {
      input.Release(FirstFingerId + InFinger, *std::exchange(place, std::nullopt));
    } else {
      *place += Whim.InDisc() * 80.f;
      input.Move(FirstFingerId + InFinger, *place);
    }
  }

  /// Now and then several in one frame.
  void TapSomeButton() {
    const std::vector buttons = host::Scene::Get().FindComponents<host::Button>();
    do {
      if (!buttons.empty()) Hands::Tap(*buttons[Whim.Int(0, static_cast<int>(buttons.size()))]);
    } while (OneIn(4));
  }

  void DecideAdvertising() {
    auto& ads = dynamic_cast<host::LocalAdvertising&>(*host::Advertising::Find());
    ads.bRewardedLoaded = !OneIn(4);
    ads.bInterstitialLoaded = !OneIn(3);
    if (ads.IsShowing() && OneIn(3)) ads.Close(OneIn(2));
  }

  // Half of the visits also move the calendar while the game is away. Down is cleared without a
  // cancel, which counts on the input having let go of its touches by itself.
  void VisitBackground() {
    host::Engine::Get().SetInBackground(true);
    if (OneIn(2)) JumpCalendar();
    host::Engine::Get().SetInBackground(false);
    Down = {};
  }

  // Forward or back by up to 2e4 seconds, about five and a half hours, and in one case of eight by
  // up to 3e7, about 347 days.
  void JumpCalendar() { Game.Now += host::SpanOfSeconds(Whim.Float(-1, 1) * (OneIn(8) ? 3e7 : 2e4)); }

  Session& Game;
  host::RandomGenerator Whim;
  std::array<std::optional<host::Vec2>, FingerCount> Down;
};

void RefuseDebts() {
  for (const char* id : {Constants::Inventory::UID_SOFT, Constants::Inventory::UID_TROPHY_ROAD}) {
    const Item* held = TheGameMode::Profile()->GetItem(Constants::Inventory::Type_Resource, id);
    if (held && held->Amount < 0) throw std::runtime_error("A negative balance: " + held->ToString());
  }
}

/// Whatever the monkey has left behind, a sensible player must get from it to a run whose clock is going.
void PlayOn(Session& InGame, Bot& InBot, int InFrames) {
  std::optional<float> lastSeen;
  InGame.StepUntil(
      "a way on",
      [&] {
        // Two sightings of a run are needed, the second with a later time than the first. Between
        // runs lastSeen is emptied, so a new run's clock is not measured against the old one's.
        const CombatGameStateController* run = TheGameMode::Run();
        const bool bMoving = run && lastSeen && run->State->ElapsedTime > *lastSeen;
        lastSeen = run ? std::optional(run->State->ElapsedTime) : std::nullopt;
        InBot.Act();
        if (InBot.IsDoneInLobby()) InBot.PressStart();
        return bMoving;
      },
      300);
  for (int frame = 0; frame < InFrames && TheGameMode::Run(); ++frame) {
    InBot.Act();
    InGame.Step();
  }
}

}  // namespace

int Monkey(Arguments& InArguments) {
  const SessionSettings settings = InArguments.TakeSessionSettings();
  const int minutes = InArguments.TakeNumber("--minutes", 10);
  InArguments.RefuseTheRest();

  Session game(settings);
  // What the game answers to a second tap on the start button, and to leaving a run that has just ended by itself.
  game.NormalErrors.insert(game.NormalErrors.end(),
                           {"Already in State! COMBAT", "Combat already over! Catch and fix!"});
  game.ReachLobby();
  const int runsBefore = QUAXStatics::UserStat(Constants::UserStats::TotalCombats);

  // The monkey and the bot take turns: alone, the monkey would never live to see a chest or a boss.
  host::RandomGenerator turns(settings.Seed);
  Mischief monkey(game, ~settings.Seed);
  // Checked only between rounds, so the last round may go past the limit.
  while (host::Clock::Get().UnscaledTime() < minutes * 60) {
    for (int frame = turns.Int(30, 2400); frame > 0; --frame) {
      monkey.Act();
      game.Step();
      RefuseDebts();
    }
    monkey.LiftAll();
    Bot bot(Bot::EStyle::kite, static_cast<std::uint64_t>(turns.Int(0, 1'000'000)));
    // One turn in eight draws from up to 23,999 frames, the others from fewer than 900. A run that
    // ends sooner ends the turn.
    PlayOn(game, bot, turns.Int(0, 8) == 0 ? turns.Int(0, 24'000) : turns.Int(0, 900));
    monkey.LiftAll();
  }

  const int runs = QUAXStatics::UserStat(Constants::UserStats::TotalCombats) - runsBefore;
  fmt::print("{{\"runs\":{},\"errors\":{}}}\n", runs, game.ErrorCount);
  return game.ErrorCount;
}
