/*
 * Holds the choices for one preview as plain values, with defaults that Parse overwrites and the
 * studio and the sheet's layout then read.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/math.h"

/// What the command line asks to see.
struct PreviewOptions {
  // The defaults in brackets are written out by hand, so a change to a field below has to be
  // repeated here.
  static constexpr std::string_view Usage =
      "Usage: preview FILE... --out PICTURE.png [options]\n"
      "Shows models (files below a folder 'models') and templates side by side, at one scale, as the game sees them.\n"
      "A FILE is a path in the content folder, or any other path.\n"
      "  --seconds S       let them play this long (0.1)\n"
      "  --frames N        a row of N moments for each file, the last at S seconds\n"
      "  --set NAME=VALUE  set a parameter of every animator; 1 pulls a trigger\n"
      "  --move SPEED      drive them along their +y, in units a second\n"
      "  --turn DEGREES    turn them about z; 180 shows the front\n"
      "  --tilt DEGREES    the camera's angle from straight down (35)\n"
      "  --view WIDTH      show this many units across, in place of fitting them\n"
      "  --size WxH        pixels for each (360x360)\n"
      "  --ground #RRGGBB  the ground's colour\n";

  std::vector<std::filesystem::path> Files;
  std::filesystem::path Out;
  // Played at 60 frames a second, so 0.1 makes 6 frames, or more if Frames asks for more.
  float Seconds = 0.1f;
  int Frames = 1;
  std::vector<std::pair<std::string, float>> Parameters;
  float Speed = 0;
  float Turn = 0;
  float Tilt = 35;
  // Without a value, the widest of the files sets the width for all.
  std::optional<float> ViewWidth;
  // The size of one cell and not of the sheet: three files in a row make 1080x360.
  host::Int2 CellSize{360, 360};
  host::Color Ground{0.89f, 0.8f, 0.61f, 1};

  /// Throws std::invalid_argument.
  static PreviewOptions Parse(std::span<const char* const> InArguments);
};
