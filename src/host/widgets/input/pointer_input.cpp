/*
 * Turns queued touches into calls on the listeners of the object that each pointer went down on.
 * Deliver works through the queue with Begin, Follow and End, and drops pointers whose owner has
 * been hidden or destroyed before the first touch and after each one. A pointer keeps its owner
 * wherever it moves. Releases and cancellations all go through End, which alone raises
 * EventOnPointerGone.
 */
#include "host/widgets/input/pointer_input.h"

#include "host/core/screen.h"
#include "host/widgets/canvas.h"

namespace host {
namespace {

/// As a share of the screen's width.
constexpr float DragThreshold = 0.015f;

bool Listens(const SceneObject& InObject) {
  bool bListens = false;
  ForEachEnabled<PointerListener>(InObject, [&](PointerListener&) { bListens = true; });
  return bListens;
}

bool FollowsDrags(const SceneObject& InObject) {
  bool bFollows = false;
  ForEachEnabled<PointerListener>(InObject,
                                  [&](PointerListener& InListener) { bFollows |= InListener.FollowsDrags(); });
  return bFollows;
}

/// The event is a copy, since a listener may end its pointer.
void Tell(const SceneObject* InOwner, void (PointerListener::*InHook)(const PointerEvent&), PointerEvent InEvent) {
  if (!InOwner) return;
  ForEachEnabled<PointerListener>(*InOwner, [&](PointerListener& InListener) {
    // Asked before each call, since the listener before may have destroyed the object.
    if (InOwner->IsLive()) (InListener.*InHook)(InEvent);
  });
}

/// Finds the last drawn of the objects that stop a touch at a point.
class TopmostAt final : public WidgetVisitor {
 public:
  explicit TopmostAt(Vec2 InPoint) : Point(InPoint) {}

  void Visit(SceneObject& InObject, const WidgetView& InView) override {
    if (!InView.bTakesInput || !InView.Covers(Point)) return;
    // Later visits overwrite earlier ones, so the last object walked wins. A listener counts even
    // without a widget that stops touches.
    if (Listens(InObject)) Found = &InObject;
    ForEachEnabled<Widget>(InObject, [&](const Widget& InWidget) {
      if (InWidget.StopsTouches()) Found = &InObject;
    });
  }

  SceneObject* Found = nullptr;

 private:
  Vec2 Point;
};

}  // namespace

SceneObject* PointerInput::HitTest(Vec2 InPosition) {
  TopmostAt topmost(InPosition);
  for (Canvas* canvas : Canvases::Get().All()) {
    if (canvas->Space == ECanvasSpace::Screen) canvas->Walk(topmost);
  }
  // A press on an icon inside a button goes to the button. With no listener above, the widget
  // itself is returned, and so still blocks what lies behind it.
  for (SceneObject* object = topmost.Found; object; object = object->Parent()) {
    if (Listens(*object)) return object;
  }
  return topmost.Found;
}

std::optional<Vec2> PointerInput::PointToPress(const SceneObject& InObject) {
  const std::optional<WidgetView> view = Canvas::ViewOf(InObject);
  if (!view) return std::nullopt;
  const Vec2 middle = view->ScreenBox().Center();
  // An image below a listening parent gives none, because the press would belong to the parent.
  return HitTest(middle) == &InObject ? std::optional(middle) : std::nullopt;
}

void PointerInput::Deliver() {
  CancelHidden();
  // By index and by copy: a listener may queue touches, or cancel them all.
  for (size_t i = 0; i < Queue.size(); ++i) {
    const Touch touch = Queue[i];
    if (touch.Phase == EPhase::Press) {
      Begin(touch);
    } else {
      // A release moves the pointer first, so that listeners hear of the last stretch before the
      // up.
      Follow(touch);
      if (touch.Phase == EPhase::Release) End(touch.PointerId, true);
    }
    // A listener may have hidden another pointer's owner, which must not hear the next touch.
    CancelHidden();
  }
  Queue.clear();
}

void PointerInput::CancelAll() {
  Queue.clear();
  while (!Pointers.empty()) End(Pointers.front().State.PointerId, false);
}

void PointerInput::Begin(const Touch& InTouch) {
  End(InTouch.PointerId, false);  // In case its release was lost.

  SceneObject* owner = HitTest(InTouch.Position);
  const bool bTaken =
      std::ranges::any_of(Pointers, [&](const Pointer& InOther) { return InOther.Owner.Get() == owner; });
  // An object has one pointer at a time. A second finger on it is still tracked, but without an
  // owner.
  if (bTaken) owner = nullptr;

  const PointerEvent event{InTouch.PointerId, InTouch.Position, InTouch.Position};
  // Stored before anyone is told, so that a listener that cancels all pointers ends this one too.
  Pointers.push_back({event, owner});
  Tell(owner, &PointerListener::OnPointerDown, event);
}

void PointerInput::Follow(const Touch& InTouch) {
  Pointer* pointer = Find(InTouch.PointerId);
  if (!pointer || pointer->State.Position == InTouch.Position) return;
  PointerEvent& state = pointer->State;
  state.Position = InTouch.Position;
  // Copies of the owner and the state outlast the pointer, which a listener may remove during the
  // first of the two calls below.
  const Ref<SceneObject> owner = pointer->Owner;
  if (!owner) return;

  // On a screen 1080 wide the threshold is 16.2 pixels. Once dragging, a pointer stays so even if
  // it comes back.
  const bool bFar = glm::distance(state.Position, state.PressPosition) > DragThreshold * Screen::Get().Size.x;
  state.bDragging = state.bDragging || (bFar && FollowsDrags(*owner));
  const bool bOver = HitTest(state.Position) == owner.Get();
  const bool bLeft = std::exchange(pointer->bOverOwner, bOver) && !bOver;

  const PointerEvent event = state;
  if (bLeft) Tell(owner, &PointerListener::OnPointerExit, event);
  Tell(owner, &PointerListener::OnPointerDrag, event);
}

void PointerInput::End(int InPointerId, bool bMayClick) {
  const Pointer* found = Find(InPointerId);
  if (!found) return;
  const Pointer pointer = *found;
  // Removed before any listener runs, so that a nested cancel cannot end it twice.
  Pointers.erase(Pointers.begin() + (found - Pointers.data()));
  LastPosition = pointer.State.Position;

  // Decided before the up, whose listeners may move or hide things. The owner is checked again
  // afterwards, so one that they hid gets no click.
  const bool bClicked = bMayClick && pointer.Owner && HitTest(LastPosition) == pointer.Owner.Get();
  Tell(pointer.Owner, &PointerListener::OnPointerUp, pointer.State);
  if (bClicked && pointer.Owner && pointer.Owner->IsActiveInHierarchy()) {
    Tell(pointer.Owner, &PointerListener::OnPointerClick, pointer.State);
  }
  EventOnPointerGone.Raise(InPointerId);
}

void PointerInput::CancelHidden() {
  const auto isHidden = [](const Pointer& InPointer) {
    // A pointer that never had an owner is not hidden; one whose owner was destroyed is.
    return InPointer.Owner ? !InPointer.Owner->IsActiveInHierarchy() : InPointer.Owner.IsExpired();
  };
  for (;;) {
    // Searched afresh each time, since End and its listeners change the list.
    const auto hidden = std::ranges::find_if(Pointers, isHidden);
    if (hidden == Pointers.end()) return;
    End(hidden->State.PointerId, false);
  }
}

PointerInput::Pointer* PointerInput::Find(int InPointerId) {
  const auto found = std::ranges::find_if(
      Pointers, [&](const Pointer& InPointer) { return InPointer.State.PointerId == InPointerId; });
  return found == Pointers.end() ? nullptr : &*found;
}

}  // namespace host
