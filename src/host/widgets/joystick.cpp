/*
 * Turns one pointer at a time into a direction, and moves a base and a knob to show it. A press
 * fixes the holder and the conversion from pixels to units, drags update the deflection, and every
 * ending leads to LetGo.
 */
#include "host/widgets/joystick.h"

#include "host/core/fields.h"
#include "host/widgets/canvas.h"
#include "host/widgets/input/pointer_input.h"

namespace host {
namespace {

void MoveTo(SceneObject* InObject, Vec2 InPosition) {
  if (InObject) InObject->SetLocalPosition({InPosition, 0});
}

}  // namespace

void Joystick::Describe(Fields& InFields) {
  InFields("Base", Base);
  InFields("Knob", Knob);
  InFields("Radius", Radius);
  InFields("DeadZone", DeadZone);
  // GetDirection divides by the radius.
  if (Radius <= 0) InFields.Fail("a joystick needs a radius above 0");
}

void Joystick::OnEnable() {
  // A widget that forwards its pointer may be destroyed before it can forward the release.
  PointerInput::Get().EventOnPointerGone.Add(this, &Joystick::LetGo);
  Show();
}

void Joystick::OnDisable() {
  if (Holder) LetGo(*Holder);
}

Vec2 Joystick::GetDirection() const {
  const Vec2 direction = Deflection / Radius;
  // The dead zone cuts but does not rescale: at 0.1, the direction jumps from 0 to just over 0.1.
  return glm::length(direction) > DeadZone ? direction : Vec2(0);
}

void Joystick::OnPointerDown(const PointerEvent& InEvent) {
  if (Holder || !IsActiveAndEnabled()) return;
  const std::optional<WidgetView> view = Canvas::ViewOf(Object());
  if (!view || view->Scale() <= 0) return;

  Holder = InEvent.PointerId;
  OriginPixel = view->Origin;
  PixelsPerUnit = view->Scale();
  Center = (InEvent.Position - OriginPixel) / PixelsPerUnit;
  Show();
}

void Joystick::OnPointerDrag(const PointerEvent& InEvent) {
  if (Holder != InEvent.PointerId) return;
  const Vec2 thumb = (InEvent.Position - OriginPixel) / PixelsPerUnit;
  Deflection = thumb - Center;
  // With a radius of 120, a thumb 150 to the right of the centre deflects by 120 and pulls the
  // centre 30 along.
  if (glm::length(Deflection) > Radius) {
    Deflection = Normalized(Deflection) * Radius;
    Center = thumb - Deflection;
  }
  Show();
}

void Joystick::LetGo(int InPointerId) {
  // One release can arrive both as an up and as the gone event; the second finds no holder.
  if (Holder != InPointerId) return;
  Holder.reset();
  Deflection = Vec2(0);
  Show();
}

void Joystick::Show() {
  MoveTo(Base, Center);
  MoveTo(Knob, Deflection);
  if (Base) Base->SetActive(IsHeld());
}

}  // namespace host
