/*
 * Turns SDL's mouse and finger events into presses, moves and releases of numbered pointers, at
 * points of the game's screen. A finger holds a slot from its press to its release, and the slot
 * gives its number. Moves and releases without a press on record are dropped, so after Forget the
 * rest of a held touch does nothing.
 */
#include "host/platform/touch_reader.h"

#include <utility>

#include "host/platform/window.h"
#include "host/widgets/input/pointer_input.h"

namespace host {
namespace {

constexpr int MousePointer = 0;

}  // namespace

TouchReader::TouchReader(const Window& InWindow) : Source(InWindow) {
  // One touch must not arrive twice, and the click that gives the window its focus counts.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

bool TouchReader::IsPress(const SDL_Event& InEvent) {
  return InEvent.type == SDL_MOUSEBUTTONDOWN || InEvent.type == SDL_FINGERDOWN;
}

Vec2 TouchReader::MouseToScreen(int InX, int InY) const {
  // Half a unit aims at the middle of the spot: in a window 100 wide, x of 0 becomes 0.005 and 99
  // becomes 0.995. As a share of the window, the result does not depend on how many pixels a unit
  // has.
  return Source.GetViewport().ToScreen((Vec2(InX, InY) + 0.5f) / Vec2(Source.Size()));
}

void TouchReader::Read(const SDL_Event& InEvent) {
  PointerInput& input = PointerInput::Get();
  const SDL_MouseButtonEvent& button = InEvent.button;
  switch (InEvent.type) {
    case SDL_MOUSEBUTTONDOWN:
      // The exchange sets the flag and tells what it was, so a second press without a release
      // between is ignored.
      if (button.button == SDL_BUTTON_LEFT && !std::exchange(bMouseDown, true)) {
        input.Press(MousePointer, MouseToScreen(button.x, button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (bMouseDown) input.Move(MousePointer, MouseToScreen(InEvent.motion.x, InEvent.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (button.button == SDL_BUTTON_LEFT && std::exchange(bMouseDown, false)) {
        input.Release(MousePointer, MouseToScreen(button.x, button.y));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      ReadFinger(InEvent.tfinger);
      break;
  }
}

void TouchReader::ReadFinger(const SDL_TouchFingerEvent& InEvent) {
  // A laptop's touch pad reports its fingers too, while it moves the mouse.
  if (SDL_GetTouchDeviceType(InEvent.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const bool bNew = InEvent.type == SDL_FINGERDOWN;
  // A new finger looks for an empty slot, a known one for its own id. If the first slot is taken
  // and the second free, a new finger becomes pointer 0 + 1 + 1 = 2. With all slots taken the
  // press is dropped, and so are that finger's moves and release.
  const auto slot = std::ranges::find(Fingers, bNew ? std::nullopt : std::optional(InEvent.fingerId));
  if (slot == Fingers.end()) return;

  const int pointer = MousePointer + 1 + static_cast<int>(slot - Fingers.begin());
  const Vec2 position = Source.GetViewport().ToScreen({InEvent.x, InEvent.y});
  if (bNew) {
    *slot = InEvent.fingerId;
    PointerInput::Get().Press(pointer, position);
  } else if (InEvent.type == SDL_FINGERMOTION) {
    PointerInput::Get().Move(pointer, position);
  } else {
    slot->reset();
    PointerInput::Get().Release(pointer, position);
  }
}

void TouchReader::Forget() {
  bMouseDown = false;
  Fingers = {};
}

}  // namespace host
