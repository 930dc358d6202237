/*
 * Turns taps and steering into pointer input. Each thumb has its own pointer number, so a tap does
 * not disturb a thumb that is steering.
 */
#include "playtest/driver/hands.h"

#include "host/core/screen.h"
#include "host/scene/behaviour.h"
#include "host/scene/scene_object.h"
#include "host/widgets/input/pointer_input.h"

namespace {

constexpr int TappingThumb = 0;
constexpr int SteeringThumb = 1;

}  // namespace

bool Hands::Tap(const host::SceneObject& InWidget) {
  const std::optional<host::Vec2> point = host::PointerInput::PointToPress(InWidget);
  if (!point) return false;
  host::PointerInput::Get().Press(TappingThumb, *point);
  host::PointerInput::Get().Release(TappingThumb, *point);
  return true;
}

bool Hands::Tap(const host::Behaviour& InWidget) { return Tap(InWidget.Object()); }

void Hands::Steer(const host::Vec2& InDirection) {
  constexpr float LeanInScreenWidths = 0.08f;
  const host::Vec2 screen = host::Screen::Get().Size;
  // ThumbRest is set exactly while the steering thumb is down, so further calls move the same
  // touch instead of pressing again.
  if (!ThumbRest) {
    ThumbRest = screen * host::Vec2(0.5f, 0.22f);
    host::PointerInput::Get().Press(SteeringThumb, *ThumbRest);
  }
  // Only the direction counts, not its length: on a screen 1000 wide, steering right leans 80 from
  // the resting point.
  host::PointerInput::Get().Move(SteeringThumb,
                                 *ThumbRest + host::Normalized(InDirection) * screen.x * LeanInScreenWidths);
}

void Hands::LetGo() {
  if (ThumbRest) host::PointerInput::Get().Release(SteeringThumb, *ThumbRest);
  ThumbRest.reset();
}
