#pragma once

#include <optional>
#include <vector>

#include "host/core/system.h"
#include "host/widgets/widget.h"

namespace host {

enum class ECanvasSpace { Screen, World };

/// Meets each active object of a canvas, in drawing order.
class WidgetVisitor {
 public:
  virtual void Visit(SceneObject& InObject, const WidgetView& InView) = 0;

 protected:
  ~WidgetVisitor() = default;
};

/// The root of a tree of widgets.
///
///     "Canvas": { "SortOrder": 10 }                             // The screen; higher orders are drawn later.
///     "Canvas": { "Space": "World" }, "Rect": { "Size": [160, 24] }   // With "scale": 0.01 on the object.
///
/// A screen canvas is 1080 units by 1920, or longer one way where the screen's shape asks: a taller screen than 9:16
/// adds height, and a squarer one adds width, so that a layout always has its whole height. Its origin is in the
/// middle. It moves and scales its own object to fill the main camera's view, so each of its widgets has a place in the
/// world. A widget that is moved off that plane is drawn where the camera sees it, at its ordinary size.
///
/// A world canvas stays where its object is and always faces the camera. It is drawn over the scene, all but what is
/// outlined or ordered over every particle, and under every screen canvas, and it takes no touches. While any of it is
/// on the screen, it is drawn whole: moved in from a side that it would run over.
class Canvas : public Behaviour {
 public:
  static constexpr Vec2 LeastScreenSize{1080, 1920};

  ECanvasSpace Space = ECanvasSpace::Screen;
  /// Read when the canvas is enabled.
  int SortOrder = 0;
  /// How far before the camera a screen canvas stands, in world units.
  float PlaneDistance = 24;

  void Describe(Fields& InFields) override;

  /// The size of a screen canvas, on this screen or on one of the given size in pixels.
  static Vec2 ScreenSize();
  static Vec2 ScreenSizeFor(Vec2 InPixels);
  /// Where any object under a canvas is drawn, once that canvas is laid out. None for one that is not on show.
  static std::optional<WidgetView> ViewOf(const SceneObject& InObject);

  /// Applies layouts and anchors. Drawing and touching do so themselves.
  void Arrange();
  /// Arranges the canvas and walks it, unless it is out of sight.
  void Walk(WidgetVisitor& InVisitor);

 private:
  friend class Canvases;

  void OnEnable() override;
  void OnDisable() override;

  void FitScreen();

  Vec2 PlacedForSize{0};
};

/// The enabled canvases, in drawing order.
class Canvases : public EngineSystem<Canvases> {
 public:
  const std::vector<Ref<Canvas>>& All() const { return Sorted; }
  /// Stands the screen canvases before the camera, once a frame, after everything that may move it.
  void FitScreen();

 private:
  friend class Canvas;

  std::vector<Ref<Canvas>> Sorted;
};

}  // namespace host
