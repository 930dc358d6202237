/*
 * Turns the words of the command line into PreviewOptions. A word that begins with two dashes is
 * an option and takes the next word as its value; any other word is a file. Options that make no
 * sense and numbers that cannot be read end in std::invalid_argument.
 */
#include "preview/preview_options.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "host/core/text.h"
#include "host/platform/options.h"

namespace {

constexpr int MostFrames = 32;

float ParseNumber(const std::string& InText) {
  char* end = nullptr;
  const float number = std::strtof(InText.c_str(), &end);
  // strtof stops at the first character it cannot use, so "12px" is caught by what is left over.
  // It reads "inf" and "nan", and turns 1e99 into infinity, which the last test refuses.
  if (InText.empty() || *end != '\0' || !std::isfinite(number)) {
    throw std::invalid_argument(fmt::format("'{}' is not a number", InText));
  }
  return number;
}

void Apply(PreviewOptions& InOutOptions, std::string_view InName, const std::string& InValue) {
  if (InName == "--out") {
    InOutOptions.Out = InValue;
  } else if (InName == "--seconds") {
    InOutOptions.Seconds = ParseNumber(InValue);
  } else if (InName == "--frames") {
    // A count out of range is pulled in, not refused: 0 gives 1, and 100 gives 32.
    InOutOptions.Frames = std::clamp(host::RoundToInt(ParseNumber(InValue)), 1, MostFrames);
  } else if (const std::size_t equals = InValue.find('='); InName == "--set" && equals != std::string::npos) {
    // Splits at the first equals sign. Repeated settings add up, whereas other options keep their
    // last value.
    InOutOptions.Parameters.emplace_back(InValue.substr(0, equals), ParseNumber(InValue.substr(equals + 1)));
  } else if (InName == "--move") {
    InOutOptions.Speed = ParseNumber(InValue);
  } else if (InName == "--turn") {
    InOutOptions.Turn = ParseNumber(InValue);
  } else if (InName == "--tilt") {
    InOutOptions.Tilt = ParseNumber(InValue);
  } else if (InName == "--view") {
    InOutOptions.ViewWidth = ParseNumber(InValue);
  } else if (InName == "--size") {
    InOutOptions.CellSize = host::ParseSize(InValue);
  } else if (const std::optional<host::Color> color = host::ParseColor(InValue); InName == "--ground" && color) {
    InOutOptions.Ground = *color;
  } else {
    // A --set without an equals sign and a --ground without a readable colour also end here, as
    // their conditions test the value too.
    throw std::invalid_argument(fmt::format("cannot make sense of '{} {}'", InName, InValue));
  }
}

}  // namespace

PreviewOptions PreviewOptions::Parse(std::span<const char* const> InArguments) {
  PreviewOptions options;
  for (std::size_t i = 0; i < InArguments.size(); ++i) {
    const std::string_view argument = InArguments[i];
    if (argument.starts_with("--")) {
      // The next word is taken whatever it looks like, so --turn -90 works.
      Apply(options, argument, ++i < InArguments.size() ? InArguments[i] : "");
    } else {
      options.Files.emplace_back(argument);
    }
  }
  if (options.Files.empty() || options.Out.empty()) throw std::invalid_argument("name the files, and --out");
  return options;
}
