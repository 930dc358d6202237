#pragma once

#include <optional>

#include "host/core/math.h"

namespace host {
class Behaviour;
class SceneObject;
}  // namespace host

/// A player's two thumbs. What they do reaches the game in its next frame.
class Hands {
 public:
  /// False when the widget is hidden or covered, and so cannot be tapped.
  static bool Tap(const host::SceneObject& InWidget);
  static bool Tap(const host::Behaviour& InWidget);

  /// Puts the steering thumb down if it is up, and leans it that way. Zero keeps it in the middle.
  void Steer(const host::Vec2& InDirection);
  void LetGo();

 private:
  std::optional<host::Vec2> ThumbRest;
};
