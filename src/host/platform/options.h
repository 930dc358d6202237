#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace host {

/// What the command line asks for.
struct Options {
  /// Empty means the usual place.
  std::filesystem::path DataFolder;
  std::filesystem::path ContentFolder;
  std::optional<glm::ivec2> WindowSize;
  bool bDebug = false;
  bool bHelp = false;

  /// Takes the arguments after the program's name. Throws std::invalid_argument, which names the one at fault.
  static Options Parse(std::span<const char* const> InArguments);
  static std::string Usage(std::string_view InProgram);
};

/// Reads "540x960". Throws std::invalid_argument for anything but a size that a window can have.
glm::ivec2 ParseSize(std::string_view InText);

}  // namespace host
