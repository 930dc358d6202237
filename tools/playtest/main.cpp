/*
 * Looks up the first word of the command line in a table and runs that command with the remaining
 * arguments. The usage text is printed from the same table, so a new command needs one row to be
 * both found and listed. Problems with the arguments arrive as std::invalid_argument and end in
 * the usage text, while std::runtime_error ends in its message alone.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "playtest/commands/arguments.h"
#include "playtest/commands/commands.h"

// Drives the real game without a window. It exits 1 when the game is stuck or logs an error.

namespace {

struct Command {
  std::string_view Name;
  // Printed in the usage and not parsed, so it has to be kept in step with what the command reads.
  std::string_view Options;
  std::string_view Purpose;
  int (*Run)(Arguments&);
};

constexpr Command Commands[] = {
    {"check", "", "Loads all content and cross-checks it.", Check},

    {"play", "[--runs N] [--style kite|idle] [--unit UID]", "Plays by touches; prints a line of JSON for each run.",
     Play},

    {"tour", "DIR [--language en|ru] [--only LEG]", "Writes a picture of every screen, panel and kind of fight.",
     TakeTour},
    {"crowd", "N [--draw]", "Times frames in which N enemies press on the hero.", Crowd},
    {"monkey", "[--minutes M]", "Touches, resizes, suspends and sets the clock at random.", Monkey},
    {"kill", "[--times N]", "Kills the game while it earns and spends, and checks each restart's books.", Kill},
    {"weapons", "[--enemies N] [--seconds S] [--only UID]",
     "Prints each weapon's damage per second by level, against the same crowd.", MeasureWeapons},
    {"sounds", "DIR [--enemies N] [--seconds S]",
     "Writes every sound as WAV with its levels, and a crowded fight's mix.", RenderSounds},
};

int PrintUsage(std::string_view InProblem) {
  fmt::print(stderr, "{}\nUsage: playtest COMMAND [--seed S] [--data-dir DIR] [--content DIR] [--size WxH]\n",
             InProblem);
  for (const Command& command : Commands)
    fmt::print(stderr, "  {} {}\n      {}\n", command.Name, command.Options, command.Purpose);
  // 2 marks a wrong command line, apart from the 1 of a failed run.
  return 2;
}

}  // namespace

int main(int InCount, char** InWords) {
  try {
    Arguments arguments({InWords + 1, InWords + InCount});
    const std::string name = arguments.TakeWord("The command");
    const auto command = std::ranges::find(Commands, name, &Command::Name);
    if (command == std::end(Commands)) return PrintUsage("Unknown command " + name);
    // Any result but 0 becomes 1, so a command's own number cannot be mistaken for the 2 of a
    // wrong command line.
    return command->Run(arguments) == 0 ? 0 : 1;
  } catch (const std::invalid_argument& problem) {
    return PrintUsage(problem.what());
  } catch (const std::runtime_error& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
