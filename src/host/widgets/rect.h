#pragma once

#include <optional>

#include "host/core/math.h"
#include "host/scene/behaviour.h"
#include "host/widgets/box.h"

namespace host {

/// A point of the parent's rectangle to hang from, or a way of stretching across it.
enum class EAnchor {
  Center,
  Left,
  Right,
  Top,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Fill,
  /// As wide as the parent: along its middle, top or bottom.
  FillWidth,
  FillTop,
  FillBottom,
  /// As high as the parent: along its middle, left or right.
  FillHeight,
  FillLeft,
  FillRight,
};

/// An object's rectangle on a canvas, anchored in its parent's. An object without one has its parent's rectangle.
///
///     "Rect": { "Size": [400, 150] }                                                   // In the middle.
///     "Rect": { "Anchor": "TopRight", "Position": [-30, -30], "Size": 130 }            // 30 in from the corner.
///     "Rect": { "Anchor": "Fill", "Margins": [20, 10, 20, 30] }                        // Left, top, right, bottom.
///     "Rect": { "Anchor": "FillTop", "Margins": 40, "Position": [0, -20], "Size": [0, 60] }
///     "Rect": { "AnchorMin": [0, 0.3], "AnchorMax": [0.5, 0.7] }                       // Shares of the parent.
///
/// x runs right and y up. `Size` counts on an axis that is not stretched, and `Margins` on one that is. `Position`
/// leads from the anchor to the pivot. The pivot, about which the object scales and turns, is the anchor's own side
/// unless `Pivot` gives it in shares of the rectangle.
///
/// The anchored position and the object's local position are two views of one place: setting either moves the other.
class Rect : public Behaviour {
 public:
  void Describe(Fields& InFields) override;

  Vec2 GetAnchoredPosition() const;
  void SetAnchoredPosition(Vec2 InPosition);
  Vec2 GetSize() const { return GetBounds().Size(); }
  /// A stretched axis goes on following the parent.
  void SetSize(Vec2 InSize);
  /// Keeps the anchored position.
  void SetAnchor(EAnchor InAnchor);
  /// In the object's own units, around its pivot.
  Box GetBounds() const;

  /// The rectangle of any object: its screen canvas's, its own, or else its parent's.
  static Box BoundsOf(const SceneObject* InObject);
  /// Brings the local position of every rectangle below an object into line with its anchor, inactive ones too.
  static void PlaceChildren(const SceneObject& InObject);
  /// Does so for this one alone, and gives its bounds.
  Box Place(const Box& InParent);

 private:
  void OnBuilt() override;

  Box Anchors() const;
  /// The part of the parent between the anchors, less the margins.
  Box SpanIn(const Box& InParent) const;
  Box BoundsIn(const Box& InParent) const;
  Vec2 PivotShare() const;
  Vec2 PositionIn(const Box& InParent) const;

  EAnchor Anchor = EAnchor::Center;
  std::optional<Vec2> AnchorMin;
  std::optional<Vec2> AnchorMax;
  std::optional<Vec2> Pivot;
  Vec2 Position{0};
  Vec2 Size{100};
  Vec4 Margins{0};

  /// What `Place` last found and left. Any other local position was set from outside, and wins.
  Vec2 PlacedAt{0};
  Vec2 PlacedAnchor{0};
  Ref<SceneObject> PlacedUnder;
};

}  // namespace host
