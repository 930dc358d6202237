/*
 * Plays a tween that is described by data and can put its object back as it was. `Start` notes the
 * resting value before it makes the tween, and `Rewind` writes that value back. `Stop` rewinds a
 * tween under way, while one that has ended keeps its final look until the next `Play`. The rest
 * values therefore mean something only after a `Start` of the same type.
 */
#include "host/tween/tween_animation.h"

#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/tween/punches.h"
#include "host/widgets/rect.h"
#include "host/widgets/widget.h"
#include "host/widgets/widget_group.h"

namespace host {

void TweenAnimation::Describe(Fields& InFields) {
  InFields.Required("Type", Type);
  InFields.Required("To", To);
  InFields("Duration", Duration);
  InFields("Delay", Delay);
  InFields("Ease", Ease);
  InFields("Loops", Loops);
  InFields("Loop", Loop);
  InFields("bUnscaled", bUnscaled);
  InFields("bAutoPlay", bAutoPlay);

  InFields.Method("Play", [this] { Play(); });
  InFields.Method("Stop", [this] { Stop(); });
  // Whether there is something to fade depends on the object's other components, so this is not
  // decided while the fields are being read.
  InFields.CheckLater(
      [this] { return Type == EType::Fade && !Alpha() ? "a fade needs a group, an image or a text" : ""; });
}

void TweenAnimation::Play() {
  // One that ran to its end plays again from its rest, not from where it ended: a fade from nothing, or a move that
  // goes further each time.
  if (bRanToItsEnd && !IsPlaying()) Rewind();
  // Does nothing after the rewind above. For a tween still under way it kills and rewinds, so that
  // `Start` reads the true rest and not a value halfway.
  Stop();
  Running = Start().Eased(Ease).Delayed(Delay).Looped(Loops, Loop).Unscaled(bUnscaled);
  // Set at the start, since no completion callback is used: together with `IsPlaying` being false
  // it means that the tween ended by itself.
  bRanToItsEnd = true;
}

void TweenAnimation::Stop() {
  if (!IsPlaying()) return;
  // Killing leaves the object wherever the tween had brought it, hence the rewind after it.
  Running.Kill();
  Rewind();
  bRanToItsEnd = false;
}

void TweenAnimation::OnEnable() {
  if (bAutoPlay) Play();
}

Tween TweenAnimation::Start() {
  SceneObject& object = Object();
  switch (Type) {
    case EType::Move:
      // A widget moves from its anchor, which a change of the screen's shape may shift under it.
      if (Rect* rect = object.GetComponent<Rect>()) {
        RestPosition = OnGround(rect->GetAnchoredPosition());
        return TweenAnchoredPosition(*rect, RestPosition + To, Duration);
      }
      RestPosition = object.LocalPosition();
      return TweenLocalPosition(object, RestPosition + To, Duration);
    case EType::Scale:
      // The scale without any punch in progress, which would otherwise become part of the rest.
      RestScale = Punches::Get().RestScale(object);
      // A factor: a rest of 2 and a `To` of 1.08 lead to 2.16.
      return TweenScale(object, RestScale * To, Duration);
    case EType::Rotate:
      RestRotation = object.LocalRotation();
      return TweenRotationBy(object, To, Duration);
    case EType::Punch:
      // One swing a second, which `TweenPunchScale` raises to its minimum of two for short
      // durations.
      return TweenPunchScale(object, To, Duration, 1);
    case EType::Fade:
      // `Alpha` prefers the group to the graphic, and the two lines below must keep that order, or
      // the value noted would not be the one that is tweened.
      if (const float* alpha = Alpha()) RestAlpha = *alpha;
      if (auto* group = object.GetComponent<WidgetGroup>()) return TweenAlpha(*group, To.x, Duration);
      if (auto* graphic = object.GetComponent<Graphic>()) return TweenAlpha(*graphic, To.x, Duration);
  }
  // An empty handle, on which the settings that `Play` chains do nothing.
  return {};
}

void TweenAnimation::Rewind() {
  SceneObject& object = Object();
  switch (Type) {
    case EType::Move:
      if (Rect* rect = object.GetComponent<Rect>()) return rect->SetAnchoredPosition(RestPosition);
      return object.SetLocalPosition(RestPosition);
    case EType::Scale:
      return Punches::Get().SetRestScale(object, RestScale);
    case EType::Rotate:
      return object.SetLocalRotation(RestRotation);
    // Nothing was noted for a punch: it rides on top of the rest scale, and killing it ends it.
    case EType::Punch:
      return;
    case EType::Fade:
      if (float* alpha = Alpha()) *alpha = RestAlpha;
  }
}

float* TweenAnimation::Alpha() const {
  if (auto* group = Object().GetComponent<WidgetGroup>()) return &group->Alpha;
  auto* graphic = Object().GetComponent<Graphic>();
  return graphic ? &graphic->Color.A : nullptr;
}

}  // namespace host
