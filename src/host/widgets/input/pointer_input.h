#pragma once

#include <optional>
#include <vector>

#include "host/core/event.h"
#include "host/core/system.h"
#include "host/widgets/input/pointer_listener.h"

namespace host {

class SceneObject;

/// Hands touches, real or injected, to the widgets that they land on. Positions are in pixels from the bottom left.
class PointerInput : public EngineSystem<PointerInput> {
 public:
  /// Raised with a pointer's id when it has been lifted or cancelled, whatever became of its widget.
  Event<int> EventOnPointerGone;

  /// These wait for the next frame's input step.
  void Press(int InPointerId, Vec2 InPosition) { Queue.push_back({EPhase::Press, InPointerId, InPosition}); }
  void Move(int InPointerId, Vec2 InPosition) { Queue.push_back({EPhase::Move, InPointerId, InPosition}); }
  void Release(int InPointerId, Vec2 InPosition) { Queue.push_back({EPhase::Release, InPointerId, InPosition}); }

  /// Where the pointer that has been down longest is; with none down, where the last one was.
  Vec2 GetPosition() const { return Pointers.empty() ? LastPosition : Pointers.front().State.Position; }

  /// The object that a press there would belong to: the nearest listener on or above the topmost widget, or else that
  /// widget itself. Null over nothing.
  static SceneObject* HitTest(Vec2 InPosition);
  /// The middle of an object's rectangle, if a press there would reach it. None when it is hidden or covered.
  static std::optional<Vec2> PointToPress(const SceneObject& InObject);

  /// The frame's input step.
  void Deliver();
  /// Lifts every pointer without a click, and forgets what is queued.
  void CancelAll();

 private:
  enum class EPhase { Press, Move, Release };

  struct Touch {
    EPhase Phase;
    int PointerId;
    Vec2 Position;
  };

  struct Pointer {
    PointerEvent State;
    Ref<SceneObject> Owner;
    bool bOverOwner = true;
  };

  void Begin(const Touch& InTouch);
  void Follow(const Touch& InTouch);
  void End(int InPointerId, bool bMayClick);
  void CancelHidden();
  Pointer* Find(int InPointerId);

  std::vector<Touch> Queue;
  /// Those that are down, oldest first.
  std::vector<Pointer> Pointers;
  Vec2 LastPosition{0};
};

}  // namespace host
