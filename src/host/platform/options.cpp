/*
 * Reads the command line from left to right into an Options value and stops with an exception at
 * the first argument it cannot take. An option given twice keeps its last value, and --help does
 * not end the reading, so a mistake after it still counts.
 */
#include "host/platform/options.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace host {
namespace {

constexpr int ShortestSide = 64;
constexpr int LongestSide = 8192;

// The whole text must be a number, so "540px" is refused. Empty text, or a number too large for an
// int, leaves side at 0, which is below the shortest side. The error code therefore need not be
// looked at.
std::optional<int> ParseSide(std::string_view InText) {
  int side = 0;
  const char* end = InText.data() + InText.size();
  if (std::from_chars(InText.data(), end, side).ptr != end || side < ShortestSide || side > LongestSide) return {};
  return side;
}

}  // namespace

glm::ivec2 ParseSize(std::string_view InText) {
  // Splits at the first x. In "540x960x2" the height would be "960x2", which ParseSide refuses.
  if (const size_t cross = InText.find('x'); cross != std::string_view::npos) {
    const std::optional<int> width = ParseSide(InText.substr(0, cross));
    const std::optional<int> height = ParseSide(InText.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw std::invalid_argument(
      fmt::format("'{}' is not a size: write WxH, each from {} to {}", InText, ShortestSide, LongestSide));
}

Options Options::Parse(std::span<const char* const> InArguments) {
  Options options;
  for (size_t i = 0; i < InArguments.size(); ++i) {
    const std::string_view name = InArguments[i];
    // Moves i on to the value, so the loop does not read it as an option. What follows is taken as
    // it is: "--data-dir --debug" names a folder "--debug". Empty values are refused, since an
    // empty folder would mean the usual place.
    const auto value = [&] {
      if (++i == InArguments.size() || *InArguments[i] == '\0') {
        throw std::invalid_argument(fmt::format("{} needs a value", name));
      }
      return InArguments[i];
    };
    if (name == "--data-dir") {
      options.DataFolder = value();
    } else if (name == "--content") {
      options.ContentFolder = value();
    } else if (name == "--size") {
      options.WindowSize = ParseSize(value());
    } else if (name == "--debug") {
      options.bDebug = true;
    } else if (name == "--help") {
      options.bHelp = true;
    } else {
      throw std::invalid_argument(fmt::format("unknown option '{}'", name));
    }
  }
  return options;
}

std::string Options::Usage(std::string_view InProgram) {
  return fmt::format(
      "Usage: {} [--data-dir DIR] [--content DIR] [--size WxH] [--debug] [--help]\n"
      "  --data-dir DIR  keep the profile and the settings in DIR\n"
      "  --content DIR   load the game's content from DIR\n"
      "  --size WxH      open a window of this size (540x960, or what fits the display)\n"
      "  --debug         show the debug panels\n"
      "  --help          print this text\n",
      InProgram);
}

}  // namespace host
