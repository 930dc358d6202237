#pragma once

// Private to the host.

#include <SDL.h>

#include <array>
#include <optional>

#include "host/core/math.h"

namespace host {

class Window;

/// Turns the window's mouse and finger events into the game's pointers. The mouse is pointer 0.
class TouchReader {
 public:
  explicit TouchReader(const Window& InWindow);

  static bool IsPress(const SDL_Event& InEvent);
  void Read(const SDL_Event& InEvent);
  /// For when the engine has lifted every pointer itself.
  void Forget();

 private:
  Vec2 MouseToScreen(int InX, int InY) const;
  void ReadFinger(const SDL_TouchFingerEvent& InEvent);

  const Window& Source;
  bool bMouseDown = false;
  /// The finger that is pointer 1, 2 and so on.
  std::array<std::optional<SDL_FingerID>, 10> Fingers;
};

}  // namespace host
