/*
 * Builds the tweens of widgets: anchored position, colour, alpha and slider value. Each is a goal
 * plus a pair of functions that read and write the value as a Vec4, and `Start` hands both to
 * `Tweens`. Those functions cast the target without a check, so each property must go with the
 * very type it casts to.
 */
#include "host/scene/scene_object.h"
#include "host/tween/tween.h"
#include "host/tween/tweens.h"
#include "host/widgets/rect.h"
#include "host/widgets/slider.h"
#include "host/widgets/widget.h"
#include "host/widgets/widget_group.h"

namespace host {
namespace {

// The index of alpha in a colour's vector, after red, green and blue.
constexpr int AlphaChannel = 3;

// Here the tween's target is the object, not its Rect, so the Rect is looked up on each access and
// has to stay on the object while the tween runs.
Rect& RectOf(Tracked& InTarget) { return *static_cast<SceneObject&>(InTarget).GetComponent<Rect>(); }

constexpr TweenProperty AnchoredPosition{
    [](Tracked& InTarget) { return Vec4(RectOf(InTarget).GetAnchoredPosition(), 0, 0); },
    [](Tracked& InTarget, const Vec4& InValue) { RectOf(InTarget).SetAnchoredPosition(InValue); }};

constexpr TweenProperty GraphicColor{
    [](Tracked& InTarget) { return static_cast<Graphic&>(InTarget).Color.AsVector(); },
    [](Tracked& InTarget, const Vec4& InValue) { static_cast<Graphic&>(InTarget).Color = Color::From(InValue); }};

// A single number fills all four components when read, and only the first is written back.
constexpr TweenProperty GroupAlpha{
    [](Tracked& InTarget) { return Vec4(static_cast<WidgetGroup&>(InTarget).Alpha); },
    [](Tracked& InTarget, const Vec4& InValue) { static_cast<WidgetGroup&>(InTarget).Alpha = InValue.x; }};

// Goes through the slider's setter instead of a field, so the slider takes part in each change.
constexpr TweenProperty SliderValue{
    [](Tracked& InTarget) { return Vec4(static_cast<Slider&>(InTarget).GetValue()); },
    [](Tracked& InTarget, const Vec4& InValue) { static_cast<Slider&>(InTarget).SetValue(InValue.x); }};

Tween Start(Tracked& InTarget, const ValueMotion& InMotion, float InSeconds) {
  return Tween(Tweens::Get().Add(InTarget, InMotion, InSeconds));
}

}  // namespace

Tween TweenAnchoredPosition(Rect& InRect, const Vec2& InTo, float InSeconds) {
  // Targeting the object lets `KillTweens` for a scene object end this one along with the
  // transform's.
  return Start(InRect.Object(), {AnchoredPosition, Vec4(InTo, 0, 0)}, InSeconds);
}

Tween TweenColor(Graphic& InTarget, const Color& InTo, float InSeconds) {
  return Start(InTarget, {GraphicColor, InTo.AsVector()}, InSeconds);
}

Tween TweenAlpha(Graphic& InTarget, float InTo, float InSeconds) {
  // Uses the colour property but names one channel, so the goal's other three components are mere
  // filling.
  return Start(InTarget, {GraphicColor, Vec4(InTo), AlphaChannel}, InSeconds);
}

Tween TweenAlpha(WidgetGroup& InTarget, float InTo, float InSeconds) {
  return Start(InTarget, {GroupAlpha, Vec4(InTo)}, InSeconds);
}

Tween TweenValue(Slider& InTarget, float InTo, float InSeconds) {
  return Start(InTarget, {SliderValue, Vec4(InTo)}, InSeconds);
}

}  // namespace host
