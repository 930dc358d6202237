#pragma once

#include <optional>

#include "host/scene/behaviour.h"
#include "host/widgets/input/pointer_listener.h"

namespace host {

/// A stick that appears wherever a thumb lands on its rectangle. Another widget may forward its own pointer to it.
///
///     "Joystick": { "Base": "Base", "Knob": "Base/Knob", "Radius": 120 }
class Joystick : public Behaviour, public PointerListener {
 public:
  /// A child, shown only while the stick is held, and the child of that which follows the thumb.
  Ref<SceneObject> Base;
  Ref<SceneObject> Knob;
  /// The knob's travel in canvas units. A thumb that goes farther pulls the base after it.
  float Radius = 120;
  /// The share of the radius within which there is no direction.
  float DeadZone = 0.1f;

  void Describe(Fields& InFields) override;

  /// x right and y up, of length 1 at most. Zero when the stick is not held.
  Vec2 GetDirection() const;
  bool IsHeld() const { return Holder.has_value(); }

  void OnPointerDown(const PointerEvent& InEvent) override;
  void OnPointerDrag(const PointerEvent& InEvent) override;
  void OnPointerUp(const PointerEvent& InEvent) override { LetGo(InEvent.PointerId); }
  bool FollowsDrags() const override { return true; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void LetGo(int InPointerId);
  void Show();

  std::optional<int> Holder;
  /// Both in the object's own units.
  Vec2 Center{0};
  Vec2 Deflection{0};
  /// From pixels to those units, as it was at the press.
  Vec2 OriginPixel{0};
  float PixelsPerUnit = 1;
};

}  // namespace host
