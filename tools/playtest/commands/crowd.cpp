/*
 * Times the game's own step, and drawing if asked, while a besieged hero stands amid a set number
 * of enemies. The session goes through the lobby into a run, Besiege lays the crowd, and 300
 * untimed frames let it settle before the 600 timed ones. One line of JSON carries the results,
 * and the session's errors are the return value.
 */
#include <fmt/format.h>

#include <optional>

#include "combat/enemies/combat_enemies_controller.h"
#include "combat/run/combat_game_state_controller.h"
#include "host/core/text.h"
#include "host/render/draw_stats.h"
#include "playtest/commands/allocation_count.h"
#include "playtest/commands/arguments.h"
#include "playtest/commands/commands.h"
#include "playtest/commands/siege.h"
#include "playtest/commands/stopwatch.h"
#include "playtest/driver/session.h"
#include "shell/the_game_mode.h"

int Crowd(Arguments& InArguments) {
  constexpr int SettlingFrames = 300;
  constexpr int TimedFrames = 600;
  const SessionSettings settings = InArguments.TakeSessionSettings();
  const bool bDraw = InArguments.TakeFlag("--draw");
  const std::optional<int> count = host::ParseInt(InArguments.TakeWord("The number of enemies"));
  if (!count || *count < 0) throw std::invalid_argument("The number of enemies must be a whole number");
  InArguments.RefuseTheRest();

  Session game(settings);
  game.ReachLobby();
  game.ReachRun();
  Besiege(*TheGameMode::Run(), *count);
  game.Step(SettlingFrames);

  Stopwatch frames(TimedFrames), pictures(TimedFrames);
  host::DrawStats drawn;
  std::uint64_t allocations = 0;
  for (int frame = 0; frame < TimedFrames; ++frame) {
    // Read on both sides of the step, before drawing, so that the picture's allocations stay out.
    // Without a counter both reads give 0, and the report says null instead.
    const std::uint64_t before = AllocationCount().value_or(0);
    frames.Time([&] { game.Step(); });
    allocations += AllocationCount().value_or(0) - before;
    if (bDraw) pictures.Time([&] { drawn = game.Surface().Draw(); });
  }

  // The enemies given here are those active at the end, which can differ from the number asked
  // for.
  fmt::print(R"({{"enemies":{},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},"allocations_per_frame":{})",
             TheGameMode::Run()->EnemiesController->TotalActiveEnemies(), frames.Percentile(50), frames.Percentile(99),
             AllocationCount() ? fmt::format("{:.2f}", static_cast<double>(allocations) / TimedFrames) : "null");
  if (bDraw)
    fmt::print(R"(,"draw_ms_p50":{:.2f},"draw_calls":{},"triangles":{})", pictures.Percentile(50), drawn.DrawCalls,
               drawn.Triangles);
  fmt::print("}}\n");
  return game.ErrorCount;
}
