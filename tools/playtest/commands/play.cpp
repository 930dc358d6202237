/*
 * Has a bot play whole runs one after another in one session, visiting the lobby before the first
 * and after each. A RunLog watches each run and gives its line of JSON after the lobby visit, so
 * that what the bot bought there is in it. A run that stops moving on ends the command with an
 * exception.
 */
#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <string>

#include "combat/run/combat_game_state_controller.h"
#include "host/core/clock.h"
#include "host/core/names.h"
#include "playtest/commands/arguments.h"
#include "playtest/commands/commands.h"
#include "playtest/commands/run_log.h"
#include "playtest/driver/bot.h"
#include "playtest/driver/session.h"
#include "shell/the_game_mode.h"

namespace {

void FinishRun(Session& InGame, Bot& InBot, RunLog& InLog) {
  constexpr double LongestStandstill = 60;
  const host::Clock& clock = host::Clock::Get();
  float playedUpTo = 0;
  double lastMovedOnAt = clock.UnscaledTime();
  while (const CombatGameStateController* run = TheGameMode::Run()) {
    // Past Bot::LongestRunSeconds the run's progress no longer counts, so a run that goes on and
    // on is also stopped, some 60 unscaled seconds later.
    if (run->State->ElapsedTime > playedUpTo && playedUpTo < Bot::LongestRunSeconds) {
      playedUpTo = run->State->ElapsedTime;
      lastMovedOnAt = clock.UnscaledTime();
    }
    if (clock.UnscaledTime() - lastMovedOnAt > LongestStandstill) {
      throw std::runtime_error(fmt::format("Stuck: the run has not moved on from second {:.1f}", playedUpTo));
    }
    InLog.NoteFrame();
    InBot.Act();
    InLog.Frames.Time([&] { InGame.Step(); });
  }
}

void VisitLobby(Session& InGame, Bot& InBot) {
  InGame.StepUntil(
      "the lobby's rewards and purchases",
      [&] {
        InBot.Act();
        return InBot.IsDoneInLobby();
      },
      300);
}

}  // namespace

int Play(Arguments& InArguments) {
  const SessionSettings settings = InArguments.TakeSessionSettings();
  const int runs = InArguments.TakeNumber("--runs", 1);
  const auto style = host::ParseEnum<Bot::EStyle>(InArguments.TakeText("--style").value_or("kite"));
  const std::optional<std::string> hero = InArguments.TakeText("--unit");
  if (!style) throw std::invalid_argument("--style is kite or idle");
  InArguments.RefuseTheRest();

  Session game(settings);
  Bot bot(*style, ~settings.Seed);
  game.ReachLobby();
  if (hero) game.ChooseHero(*hero);
  VisitLobby(game, bot);

  for (int run = 0, errorsReported = 0; run < runs; ++run) {
    game.StepUntil("the start button", [&] {
      // Pressing again once the run is there would make the game log an error.
      if (!TheGameMode::Run()) bot.PressStart();
      return TheGameMode::Run() != nullptr;
    });
    // The run is gone by the time Report is called, so the log must have copied what it needs from
    // it.
    RunLog log(*TheGameMode::Run());
    FinishRun(game, bot, log);
    VisitLobby(game, bot);
    // Each line has only the errors since the last one: totals of 2 and then 5 are reported as 2
    // and 3.
    std::puts(log.Report(settings.Seed, game.ErrorCount - errorsReported).c_str());
    std::fflush(stdout);
    errorsReported = game.ErrorCount;
  }
  return game.ErrorCount;
}
