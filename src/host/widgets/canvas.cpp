/*
 * Lays out trees of widgets and works out where each one falls on the screen. A projection turns
 * canvas units into pixels, and nodes carry position, axes and view from the canvas down, each
 * child building on its parent. The walk for a visitor and the query for a single object share
 * these steps, so they agree, and both arrange the tree before any child is placed. Canvases enter
 * a shared sorted list when enabled and leave it when disabled.
 */
#include "host/widgets/canvas.h"

#include <limits>

#include "host/core/fields.h"
#include "host/core/screen.h"
#include "host/render/camera.h"
#include "host/widgets/rect.h"

namespace host {
namespace {

/// How far beyond its rectangle a world canvas may draw, in its own units, and still be seen at the screen's edge.
constexpr float WorldOverhang = 200;

/// How a canvas's own units reach the screen.
struct Projection {
  Vec2 Origin{0};
  float Scale = 1;
  /// How far the camera is from the canvas, in the canvas's units. None where depth moves nothing.
  std::optional<float> EyeDistance;

  /// None for a point that is not ahead of the camera.
  std::optional<Vec2> ToScreen(const Vec3& InPoint) const {
    // Perspective about the origin: with the eye 400 units away, a point 100 units beyond the
    // plane has a depth of 1.25 and is drawn at 0.8 of its distance from the origin.
    const float depth = EyeDistance ? 1 + InPoint.z / *EyeDistance : 1;
    return depth > 1e-3f ? std::optional(Origin + Vec2(InPoint) * Scale / depth) : std::nullopt;
  }
};

/// An object on the way down a canvas. It is built from local transforms alone, so the place of the canvas in the world
/// costs it no precision.
struct Node {
  Vec3 Position{0};
  glm::mat3 Axes{1};
  WidgetView View;
};

std::optional<Projection> ProjectionOf(const Canvas& InCanvas) {
  const Vec2 screen = Screen::Get().Size;
  const Camera* camera = Camera::Main();
  if (InCanvas.Space == ECanvasSpace::Screen) {
    const float width = Canvas::ScreenSizeFor(screen).x;
    Projection projection{screen / 2.f, screen.x / width};
    // The distance at which the camera's view is just as wide as the canvas. If half the view
    // spans 0.5 at distance 1, a canvas 1080 wide gives 540 / 0.5 = 1080 units.
    if (camera && !camera->bOrthographic) projection.EyeDistance = width / 2 / camera->HalfExtentAt(1).x;
    return projection;
  }

  if (!camera) return std::nullopt;
  const Vec3 seen = camera->WorldToScreen(InCanvas.Object().Position());
  if (seen.z < camera->NearClip) return std::nullopt;
  // Pixels for one canvas unit. With a world scale of 0.01, a screen 1080 wide and a half extent
  // of 5.4 at that depth, it is 0.01 * 540 / 5.4 = 1.
  const float scale = std::abs(InCanvas.Object().WorldScale().x) * screen.x / 2 / camera->HalfExtentAt(seen.z).x;
  return scale > 0 ? std::optional(Projection{Vec2(seen), scale}) : std::nullopt;
}

void ApplyWidgets(const SceneObject& InObject, WidgetView& InOutView) {
  ForEachEnabled<Widget>(InObject, [&](const Widget& InWidget) { InWidget.Affect(InOutView); });
}

Box ScreenBox() { return {Vec2(0), Screen::Get().Size}; }

/// A world canvas is not cut at the screen's sides: it is drawn moved in from them instead.
Box ClipOf(const Canvas& InCanvas) {
  Box clip = ScreenBox();
  if (InCanvas.Space == ECanvasSpace::World) {
    clip.Min.x = std::numeric_limits<float>::lowest();
    clip.Max.x = std::numeric_limits<float>::max();
  }
  return clip;
}

Node RootNode(const Canvas& InCanvas, const Projection& InProjection) {
  Node root{.View = {.Bounds = Rect::BoundsOf(&InCanvas.Object()),
                     .Origin = InProjection.Origin,
                     .Right = {InProjection.Scale, 0},
                     .Up = {0, InProjection.Scale},
                     .RestScale = InProjection.Scale,
                     .bInWorld = InCanvas.Space == ECanvasSpace::World,
                     .Clip = ClipOf(InCanvas)}};
  ApplyWidgets(InCanvas.Object(), root.View);
  return root;
}

// A nested canvas is left out of its parent's tree, since it is arranged and walked as a root of
// its own.
bool BelongsToParent(const SceneObject& InObject) {
  return InObject.IsActiveSelf() && !InObject.GetComponent<Canvas>();
}

Node ChildNode(const Node& InParent, const SceneObject& InChild, const Projection& InProjection) {
  // The copy hands down what the parent's widgets did to the view, so the tint of a disabled
  // button reaches all that is on it.
  Node node = InParent;
  if (Rect* rect = InChild.GetComponent<Rect>()) node.View.Bounds = rect->Place(InParent.View.Bounds);
  node.Position += InParent.Axes * InChild.LocalPosition();
  node.Axes *= glm::mat3_cast(InChild.LocalRotation());
  // Scaling the columns after the rotation makes the object's own scale act first, along its own
  // axes.
  for (int axis = 0; axis < 3; ++axis) node.Axes[axis] *= InChild.LocalScale()[axis];

  const std::optional<Vec2> origin = InProjection.ToScreen(node.Position);
  // An object that is not ahead of the camera shrinks to nothing, but its children are still
  // walked, and each finds its own place.
  const float scale = origin ? InProjection.Scale : 0;
  node.View.Origin = origin.value_or(Vec2(0));
  node.View.Right = Vec2(node.Axes[0]) * scale;
  node.View.Up = Vec2(node.Axes[1]) * scale;
  ApplyWidgets(InChild, node.View);
  return node;
}

// Parents come before their children and siblings come in order, which is what makes the visits
// follow the drawing order.
void WalkFrom(SceneObject& InObject, const Node& InNode, const Projection& InProjection, WidgetVisitor& InVisitor) {
  InVisitor.Visit(InObject, InNode.View);
  for (SceneObject* child : InObject.Children()) {
    if (BelongsToParent(*child)) WalkFrom(*child, ChildNode(InNode, *child, InProjection), InProjection, InVisitor);
  }
}

// Works from the deepest objects up, so that a widget arranges itself after everything below it
// has done so.
void ArrangeFrom(const SceneObject& InObject) {
  for (const SceneObject* child : InObject.Children()) {
    if (BelongsToParent(*child)) ArrangeFrom(*child);
  }
  ForEachEnabled<Widget>(InObject, [](Widget& InWidget) { InWidget.Arrange(); });
}

// Climbs to the canvas and builds the nodes on the way back down. The object must be the canvas's
// own or lie under it, or the climb would run past the topmost parent.
Node NodeOf(const SceneObject& InObject, const Canvas& InCanvas, const Projection& InProjection) {
  if (&InObject == &InCanvas.Object()) return RootNode(InCanvas, InProjection);
  return ChildNode(NodeOf(*InObject.Parent(), InCanvas, InProjection), InObject, InProjection);
}

}  // namespace

void Canvas::Describe(Fields& InFields) {
  InFields("Space", Space);
  InFields("SortOrder", SortOrder);
  InFields("PlaneDistance", PlaneDistance);
  if (PlaneDistance <= 0) InFields.Fail("a canvas must stand ahead of the camera");
}

Vec2 Canvas::ScreenSize() { return ScreenSizeFor(Screen::Get().Size); }

Vec2 Canvas::ScreenSizeFor(Vec2 InPixels) {
  const Vec2 perPixel = LeastScreenSize / InPixels;
  // The larger ratio wins, so neither side falls below its least size. 1536 by 2048 pixels give
  // ratios of 0.70 and 0.94, and so a canvas of 1440 by 1920.
  return InPixels * std::max(perPixel.x, perPixel.y);
}

std::optional<WidgetView> Canvas::ViewOf(const SceneObject& InObject) {
  const Canvas* canvas = InObject.GetComponentInParents<Canvas>();
  if (!canvas || !canvas->IsEnabled() || !InObject.IsActiveInHierarchy()) return std::nullopt;
  const std::optional<Projection> projection = ProjectionOf(*canvas);
  if (!projection) return std::nullopt;
  ArrangeFrom(canvas->Object());
  return NodeOf(InObject, *canvas, *projection).View;
}

void Canvas::Arrange() {
  ArrangeFrom(Object());
  Rect::PlaceChildren(Object());
}

void Canvas::Walk(WidgetVisitor& InVisitor) {
  const std::optional<Projection> projection = ProjectionOf(*this);
  if (!projection) return;
  const Node root = RootNode(*this, *projection);
  const Box box = root.View.ScreenBox();
  // Adds the overhang on each side: at a scale of 0.5, that is 100 pixels. The test comes before
  // the arranging, so a canvas out of sight costs no layout.
  const Box reach = Box::Around(box.Center(), box.Size() + 2 * WorldOverhang * projection->Scale);
  if (reach.Intersection(ScreenBox()).IsEmpty()) return;

  ArrangeFrom(Object());
  WalkFrom(Object(), root, *projection, InVisitor);
}

void Canvas::OnEnable() {
  const auto rank = [](const Canvas* InCanvas) {
    return std::pair(InCanvas->Space == ECanvasSpace::Screen, InCanvas->SortOrder);
  };
  std::vector<Ref<Canvas>>& all = Canvases::Get().Sorted;
  // False sorts before true, so world canvases precede screen ones whatever their order. Among
  // equals, the one enabled last goes last and is drawn on top.
  all.insert(std::ranges::upper_bound(all, rank(this), {}, rank), this);
  if (Space == ECanvasSpace::Screen) FitScreen();
}

void Canvas::OnDisable() {
  std::erase_if(Canvases::Get().Sorted, [this](const Canvas* InCanvas) { return !InCanvas || InCanvas == this; });
}

void Canvas::FitScreen() {
  const Vec2 size = ScreenSize();
  // Children are placed again only when the size changes. The stored size starts at zero, so the
  // first call places them, even without a camera.
  if (std::exchange(PlacedForSize, size) != size) Rect::PlaceChildren(Object());

  const Camera* camera = Camera::Main();
  if (!camera) return;
  SceneObject& object = Object();
  object.SetPosition(camera->Object().Position() + camera->Object().Forward() * PlaneDistance);
  object.SetRotation(camera->Object().Rotation());
  const Vec3 inherited = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
  // Makes the canvas as wide as the view at that distance: a half extent of 5.4 and a width of
  // 1080 give 0.01. Dividing by the parent's scale cancels what the object would inherit.
  object.SetLocalScale(2 * camera->HalfExtentAt(PlaneDistance).x / size.x / inherited);
}

void Canvases::FitScreen() {
  for (Canvas* canvas : Sorted) {
    if (canvas->Space == ECanvasSpace::Screen) canvas->FitScreen();
  }
}

}  // namespace host
