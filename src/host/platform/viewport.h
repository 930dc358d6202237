#pragma once

#include "host/core/math.h"

namespace host {

/// The part of a window that the game fills, in pixels from the window's bottom left.
struct Viewport {
  Int2 Corner{0};
  Int2 Size{1};
  Int2 WindowSize{1};

  /// All of a window from 9:21 to 3:4; the middle, between bars, of any other.
  static Viewport Within(Int2 InWindowSize) {
    const Int2 window = glm::max(InWindowSize, 1);
    const Int2 size = glm::clamp(Int2(window.y * 3 / 4, window.x * 21 / 9), Int2(1), window);
    return {(window - size) / 2, size, window};
  }

  /// From a share of the window, measured from its top left, to a point of the game's screen.
  Vec2 ToScreen(Vec2 InShare) const { return Vec2(InShare.x, 1 - InShare.y) * Vec2(WindowSize) - Vec2(Corner); }
};

}  // namespace host
