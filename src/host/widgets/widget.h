#pragma once

#include <limits>

#include "host/core/math.h"
#include "host/scene/scene_object.h"
#include "host/widgets/box.h"

namespace host {

class WidgetBatch;

/// Where an object under a canvas lies on the screen, and what it inherits from the objects above it.
struct WidgetView {
  /// The object's rectangle, in its own units around its pivot.
  Box Bounds;
  /// The pivot and the object's two axes, in pixels.
  Vec2 Origin{0};
  Vec2 Right{1, 0};
  Vec2 Up{0, 1};
  /// Pixels to a unit for an object that is not scaled.
  float RestScale = 1;
  bool bInWorld = false;

  Vec4 Tint{1};
  /// In pixels.
  Box Clip{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
  bool bTakesInput = true;

  Vec2 ToScreen(Vec2 InPoint) const { return Origin + Right * InPoint.x + Up * InPoint.y; }
  /// The upright box of pixels around the object's rectangle.
  Box ScreenBox() const;
  /// Whether a pixel lies in the rectangle and is not clipped away.
  bool Covers(Vec2 InPixel) const;
  /// Pixels to a unit, along the longer axis.
  float Scale() const { return std::max(glm::length(Right), glm::length(Up)); }
  /// Neither scaled, turned nor in the world, so that it can be laid exactly on the pixels.
  bool IsAtRest() const;
  /// The nearest box of whole pixels when at rest, else the same box. Both are in the object's units.
  Box OnPixels(const Box& InBox) const;
};

/// Base of the components that have a say in how a canvas is laid out, drawn and touched. A canvas asks its enabled
/// widgets only when it is drawn or touched, so they need no update.
class Widget : public Behaviour {
 public:
  /// Moves or sizes what it governs. Children are arranged before their parents.
  virtual void Arrange() {}
  /// Changes what its own object and everything below it inherit.
  virtual void Affect(WidgetView& InOutView) const {}
  /// Parents are painted before their children, and siblings in their order.
  virtual void Paint(const WidgetView& InView, WidgetBatch& InBatch) {}
  virtual bool StopsTouches() const { return false; }
};

/// Calls a function with each enabled component of an object that is a T. The function may add components.
template <class T>
void ForEachEnabled(const SceneObject& InObject, auto InFunction) {
  for (size_t i = 0; i < InObject.Components().size(); ++i) {
    Behaviour& component = *InObject.Components()[i];
    if (T* match = component.IsEnabled() ? dynamic_cast<T*>(&component) : nullptr) InFunction(*match);
  }
}

/// Base of the widgets that show something.
class Graphic : public Widget {
 public:
  host::Color Color = host::Color::White();
  /// A touch on it goes to the nearest `PointerListener` on or above its object, and never to what is drawn behind.
  bool bTakesInput = false;

  void Describe(Fields& InFields) override;
  bool StopsTouches() const override { return bTakesInput; }
};

}  // namespace host
