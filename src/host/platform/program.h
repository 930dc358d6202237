#pragma once

#include <span>
#include <string>

#include "host/scene/component_types.h"

namespace host {

/// What the host must know of a game to run it.
struct ProgramSettings {
  /// The command, which also names the data folder.
  std::string Name;
  std::string WindowTitle;
  ComponentTypes Components;
  std::string FirstScene;
};

/// Runs a game in a window, as the command line asks, and gives the process's exit code. Whatever keeps it from
/// starting is told in one line on standard error.
int RunProgram(ProgramSettings InSettings, std::span<const char* const> InArguments);

}  // namespace host
