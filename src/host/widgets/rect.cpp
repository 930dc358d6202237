/*
 * Keeps an object's local position in step with its anchors, its pivot and the rectangle around
 * it. Bounds are found upwards, from parent to parent until a canvas, and placing runs downwards
 * through PlaceBelow. Place remembers what it last wrote, so that a local position changed by
 * other code is taken over as a new offset instead of being overwritten.
 */
#include "host/widgets/rect.h"

#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/canvas.h"

namespace host {
namespace {

/// In shares of the parent.
Box AnchorsOf(EAnchor InAnchor) {
  // clang-format off
  switch (InAnchor) {
    // Where both anchors agree on an axis, they are a point and the size is the rect's own. Where
    // they differ, the rect stretches with its parent.
    case EAnchor::Center:      return {{0.5, 0.5}, {0.5, 0.5}};
    case EAnchor::Left:        return {{0,   0.5}, {0,   0.5}};
    case EAnchor::Right:       return {{1,   0.5}, {1,   0.5}};
    case EAnchor::Top:         return {{0.5, 1},   {0.5, 1}};
    case EAnchor::Bottom:      return {{0.5, 0},   {0.5, 0}};
    case EAnchor::TopLeft:     return {{0,   1},   {0,   1}};
    case EAnchor::TopRight:    return {{1,   1},   {1,   1}};
    case EAnchor::BottomLeft:  return {{0,   0},   {0,   0}};
    case EAnchor::BottomRight: return {{1,   0},   {1,   0}};
    case EAnchor::Fill:        return {{0,   0},   {1,   1}};
    case EAnchor::FillWidth:   return {{0,   0.5}, {1,   0.5}};
    case EAnchor::FillTop:     return {{0,   1},   {1,   1}};
    case EAnchor::FillBottom:  return {{0,   0},   {1,   0}};
    case EAnchor::FillHeight:  return {{0.5, 0},   {0.5, 1}};
    case EAnchor::FillLeft:    return {{0,   0},   {0,   1}};
    case EAnchor::FillRight:   return {{1,   0},   {1,   1}};
  }
  // clang-format on
  return {};
}

void PlaceBelow(const SceneObject& InObject, const Box& InBounds) {
  for (const SceneObject* child : InObject.Children()) {
    if (child->GetComponent<Canvas>()) continue;
    Rect* rect = child->GetComponent<Rect>();
    // A child without a rect hands the same bounds on to its own children.
    PlaceBelow(*child, rect ? rect->Place(InBounds) : InBounds);
  }
}

/// A canvas starts afresh, whatever it hangs under.
Box BoundsAround(const SceneObject& InObject) {
  return InObject.GetComponent<Canvas>() ? Box() : Rect::BoundsOf(InObject.Parent());
}

}  // namespace

void Rect::Describe(Fields& InFields) {
  InFields("Anchor", Anchor);
  InFields("AnchorMin", AnchorMin);
  InFields("AnchorMax", AnchorMax);
  InFields("Pivot", Pivot);
  InFields("Position", Position);
  InFields("Size", Size);
  InFields("Margins", Margins);
}

void Rect::OnBuilt() { Place(BoundsAround(Object())); }

Vec2 Rect::GetAnchoredPosition() const { return PositionIn(BoundsAround(Object())); }

void Rect::SetAnchoredPosition(Vec2 InPosition) {
  Position = InPosition;
  // Marks the present local position as accounted for. Otherwise Place would take a move made by
  // other code for the offset, and lose the one set here.
  PlacedAt = Object().LocalPosition();
  Place(BoundsAround(Object()));
}

void Rect::SetSize(Vec2 InSize) {
  if (Size == InSize) return;
  Size = InSize;
  // The rect's own place does not depend on its size, so only what is below it needs placing.
  PlaceChildren(Object());
}

void Rect::SetAnchor(EAnchor InAnchor) {
  // Read before the anchor changes, so that the offset is measured from the old one. It is then
  // kept, and the object moves with its anchor.
  const Vec2 position = GetAnchoredPosition();
  Anchor = InAnchor;
  AnchorMin = AnchorMax = std::nullopt;
  SetAnchoredPosition(position);
  PlaceChildren(Object());
}

Box Rect::GetBounds() const { return BoundsOf(&Object()); }

Box Rect::BoundsOf(const SceneObject* InObject) {
  if (!InObject) return {};
  const Canvas* canvas = InObject->GetComponent<Canvas>();
  // The origin is the middle: a canvas size of 1920 by 1080 spans -960 to 960 and -540 to 540.
  if (canvas && canvas->Space == ECanvasSpace::Screen) return {Canvas::ScreenSize() / -2.f, Canvas::ScreenSize() / 2.f};

  const Box around = canvas ? Box() : BoundsOf(InObject->Parent());
  const Rect* rect = InObject->GetComponent<Rect>();
  return rect ? rect->BoundsIn(around) : around;
}

void Rect::PlaceChildren(const SceneObject& InObject) { PlaceBelow(InObject, BoundsOf(&InObject)); }

Box Rect::Place(const Box& InParent) {
  // This must come first, since PositionIn reads the values of the last placing, which the next
  // lines replace.
  Position = PositionIn(InParent);
  PlacedAnchor = SpanIn(InParent).At(PivotShare());
  PlacedAt = PlacedAnchor + Position;
  PlacedUnder = Object().Parent();

  const Vec3 local = Object().LocalPosition();
  if (Vec2(local) != PlacedAt) Object().SetLocalPosition({PlacedAt, local.z});
  return BoundsIn(InParent);
}

Vec2 Rect::PositionIn(const Box& InParent) const {
  const Vec2 local = Object().LocalPosition();
  if (local == PlacedAt) return Position;
  const bool bSameParent = PlacedUnder && PlacedUnder.Get() == Object().Parent();
  // Under the same parent, a move is measured from the old anchor point, even if the parent has
  // since resized. With that point at 100, a move to 130 gives an offset of 30, and an anchor now
  // at 200 puts the object at 230. Under another parent the old point means nothing, so the new
  // one is used.
  return local - (bSameParent ? PlacedAnchor : SpanIn(InParent).At(PivotShare()));
}

Box Rect::Anchors() const {
  const Box named = AnchorsOf(Anchor);
  return {AnchorMin.value_or(named.Min), AnchorMax.value_or(named.Max)};
}

// By default the pivot is the middle of the named anchors: the corner itself for TopLeft, [0.5, 1]
// for FillTop. AnchorMin and AnchorMax do not affect it.
Vec2 Rect::PivotShare() const { return Pivot.value_or(AnchorsOf(Anchor).Center()); }

Box Rect::SpanIn(const Box& InParent) const {
  const Box anchors = Anchors();
  // 1 on the axes that stretch and 0 on the others, where the margins therefore have no effect.
  const Vec2 stretched(glm::notEqual(anchors.Min, anchors.Max));
  return {InParent.At(anchors.Min) + stretched * Vec2(Margins[0], Margins[3]),
          InParent.At(anchors.Max) - stretched * Vec2(Margins[2], Margins[1])};
}

Box Rect::BoundsIn(const Box& InParent) const {
  const Box anchors = Anchors();
  // Takes the span on stretched axes and Size on the others. Margins of 20 and 30 in a parent 300
  // wide leave 250; margins wider than the parent give 0, not a negative size.
  const Vec2 size = glm::max(glm::mix(Size, SpanIn(InParent).Size(), glm::notEqual(anchors.Min, anchors.Max)), 0.f);
  return {-PivotShare() * size, (1.f - PivotShare()) * size};
}

}  // namespace host
