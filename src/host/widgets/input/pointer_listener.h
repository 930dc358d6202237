#pragma once

#include "host/core/math.h"

namespace host {

/// What a finger, or the mouse, just did. Positions are in pixels from the screen's bottom left.
struct PointerEvent {
  int PointerId = 0;
  Vec2 Position{0};
  Vec2 PressPosition{0};
  /// It has travelled from where it went down, on a widget that `FollowsDrags`. Sliding off a button is no drag.
  bool bDragging = false;
};

/// Makes a behaviour hear the pointers on its object's rectangle and on the images below that object. A pointer belongs
/// to the object that it went down on until it is lifted, and every enabled listener of that object hears it.
class PointerListener {
 public:
  virtual void OnPointerDown(const PointerEvent& InEvent) {}
  /// For every move, wherever it leads.
  virtual void OnPointerDrag(const PointerEvent& InEvent) {}
  /// The pointer has left the object, still down.
  virtual void OnPointerExit(const PointerEvent& InEvent) {}
  /// Also when the press is cancelled, because the object was hidden or the game went to the background.
  virtual void OnPointerUp(const PointerEvent& InEvent) {}
  /// After the up of a pointer that was lifted over the object.
  virtual void OnPointerClick(const PointerEvent& InEvent) {}

  virtual bool FollowsDrags() const { return false; }

 protected:
  ~PointerListener() = default;
};

}  // namespace host
