/*
 * Sends touches through PointerInput to a canvas that holds a joystick and a button, and checks
 * who hears them. Touches are handled in the next Step and not when they arrive, so Press, Move
 * and Release of the fixture run a frame after each. An Ear on the button writes down what it
 * hears. On an overlay, an Ear also passes the touch on to the joystick.
 */
#include "host/widgets/button.h"
#include "host/widgets/input/pointer_input.h"
#include "host/widgets/joystick.h"
#include "host/widgets/widget_group.h"
#include "support/host_test.h"

namespace host {
namespace {

/// Notes what it hears, and may hand it on to a joystick.
struct Ear : Behaviour, PointerListener {
  void Describe(Fields& InFields) override {
    // Lets the button's OnClick call this object by name, so that "call" in the text proves the
    // event fired, apart from the "click" that the Ear hears itself.
    InFields.Method("Note", [this] { Heard += "call "; });
  }
  void OnPointerDown(const PointerEvent& InEvent) override {
    Heard += "down ";
    // Presses and drags are handed on but releases are not, so a joystick fed this way must find
    // out by itself that its touch has ended.
    if (Stick) Stick->OnPointerDown(InEvent);
  }
  void OnPointerDrag(const PointerEvent& InEvent) override {
    if (Stick) Stick->OnPointerDrag(InEvent);
  }
  void OnPointerExit(const PointerEvent& InEvent) override { Heard += InEvent.bDragging ? "dragged-out " : "exit "; }
  void OnPointerUp(const PointerEvent& InEvent) override { Heard += "up "; }
  void OnPointerClick(const PointerEvent& InEvent) override { Heard += "click "; }

  std::string Heard;
  Ref<Joystick> Stick;
};

/// One pixel is one canvas unit. A joystick fills the screen, behind a button with a tag that juts out of it.
class Pointers : public HostTest {
 protected:
  // The button spans x from 440 to 640. The tag starts at its right edge, so x = 700 is outside
  // the button's own rectangle but on its child.
  static constexpr Vec2 OnButton{540, 960}, OnTag{700, 960}, OnGround{300, 300};

  // The constructor runs before SetUp, whose scene needs both the screen size and the Ear type.
  Pointers() {
    Settings.ScreenSize = {1080, 1920};
    Settings.Components.Add<Ear>();
  }

  void SetUp() override {
    HostTest::SetUp();
    Root = &Spawn(R"({"components": {"Canvas": {}}, "children": {
        "Stick": {"components": {"Joystick": {"Radius": 100}}},
        "Button": {"components": {"Rect": {"Size": 200}, "Ear": {}, "WidgetGroup": {},
                                  "Button": {"OnClick": [{"Target": ".", "Method": "Note"}]}},
                   "children": {"Tag": {"components": {"Rect": {"Anchor": "Right", "Pivot": [0, 0.5]}, "Image": {}}}}}}})");
    Stick = Root->Find("Stick")->GetComponent<Joystick>();
    Target = Root->Find("Button");
  }

  void Press(Vec2 InAt, int InFinger = 0) { Send(&PointerInput::Press, InFinger, InAt); }
  void Move(Vec2 InAt, int InFinger = 0) { Send(&PointerInput::Move, InFinger, InAt); }
  void Release(Vec2 InAt, int InFinger = 0) { Send(&PointerInput::Release, InFinger, InAt); }
  void Send(void (PointerInput::*InTouch)(int, Vec2), int InFinger, Vec2 InAt) {
    (PointerInput::Get().*InTouch)(InFinger, InAt);
    Step();
  }
  // Empties the record too, so that the cases of one test don't mix.
  std::string TakeHeard() { return std::exchange(Target->GetComponent<Ear>()->Heard, {}); }

  // Plain pointers into the scene: the tests may hide these objects but must not destroy them.
  SceneObject* Root = nullptr;
  SceneObject* Target = nullptr;
  Joystick* Stick = nullptr;
};

TEST_F(Pointers, AClickNeedsDownAndUpOnTheSameButton) {
  struct Case {
    Vec2 Down, Via, Up;
    const char* Heard;
  };
  // Touching the tag counts as touching the button, and a press may leave and return. One that
  // starts on the ground is never the button's, even if it ends there.
  for (const Case& c : {Case{OnButton, OnButton, OnButton, "down up click call "},
                        {OnTag, OnButton, OnButton, "down up click call "},
                        {OnButton, OnGround, OnGround, "down exit up "},
                        {OnButton, OnGround, OnTag, "down exit up click call "},
                        {OnGround, OnButton, OnButton, ""}}) {
    Press(c.Down);
    Move(c.Via);
    Release(c.Up);
    EXPECT_EQ(TakeHeard(), c.Heard);
  }
}

TEST_F(Pointers, TouchesWaitForTheFrameAndATapWithinOneFrameCounts) {
  int clicks = 0;
  Button& button = *Target->GetComponent<Button>();
  Listener<> counter(button.EventOnClick, [&] { ++clicks; });
  for (const bool bInteractable : {true, false}) {
    button.bInteractable = bInteractable;
    clicks = 0;
    // Bypasses the fixture's Press and Release, which would run a frame between the two.
    PointerInput::Get().Press(0, OnButton);
    PointerInput::Get().Release(0, OnButton);
    EXPECT_EQ(clicks, 0);
    Step();
    EXPECT_EQ(clicks, bInteractable ? 1 : 0);
  }
}

TEST_F(Pointers, WhatIsDrawnOnTopTakesTheTouch) {
  struct Case {
    const char* Cover;
    bool bReachesButton;
  };
  // Each cover is spawned as the last child of the canvas, and so is drawn over the button unless
  // its SortOrder says otherwise. A fully transparent image still blocks, while one that is
  // inactive, scaled to zero or clipped away does not.
  for (
      const Case& c : {
          Case{R"({"components": {"Image": {"Color": "#00000000"}}})", false},
          {R"({"components": {"Image": {"bTakesInput": false}, "Text": {"Text": "Hint"}}})", true},
          {R"({"active": false, "components": {"Image": {}}})", true},
          {R"({"scale": 0, "components": {"Image": {}}})", true},
          {R"({"rotation": [0, 0, 90], "components": {"Rect": {"Position": [0, 200], "Size": [500, 20]}, "Image": {}}})",
           false},
          {R"({"components": {"WidgetGroup": {"bTakesInput": false}}, "children": {"A": {"components": {"Button": {}}}}})",
           true},
          {R"({"components": {"Rect": {"Anchor": "Top"}, "WidgetClip": {}},
                "children": {"A": {"components": {"Rect": {"Size": 4000}, "Image": {}}}}})",
           true},
          {R"({"components": {"Canvas": {"SortOrder": -1}, "Image": {}}})", true},
          {R"({"components": {"Canvas": {"SortOrder": 1}, "Image": {}}})", false},
      }) {
    SceneObject& cover = Spawn(c.Cover, Root);
    EXPECT_EQ(PointerInput::HitTest(OnButton) == Target, c.bReachesButton) << c.Cover;
    // Must agree with the hit test: a button whose middle is covered has no point to press, even
    // if its sides are free, as under the turned bar.
    EXPECT_EQ(PointerInput::PointToPress(*Target).has_value(), c.bReachesButton) << c.Cover;
    cover.DestroyNow();
  }
}

TEST_F(Pointers, TheStickFloatsAndASecondFingerDoesNotDisturbIt) {
  // The base comes to the thumb, so the press itself gives no direction. With a radius of 100, a
  // move of 50 gives 0.5.
  Press(OnGround);
  EXPECT_EQ(Stick->GetDirection(), Vec2(0));
  Move(OnGround + Vec2(50, 0));
  EXPECT_EQ(Stick->GetDirection(), Vec2(0.5f, 0));

  Press({900, 200}, 1);
  Move({900, 600}, 1);
  Release({900, 600}, 1);
  Press(OnButton, 1);
  // The reported position stays with the first finger while the second one presses the button.
  EXPECT_EQ(PointerInput::Get().GetPosition(), OnGround + Vec2(50, 0));
  Release(OnButton, 1);
  EXPECT_EQ(Stick->GetDirection(), Vec2(0.5f, 0));
  EXPECT_EQ(TakeHeard(), "down up click call ");

  // The thumb is 500 away but the radius is 100, so the base is dragged along to 400. Moving back
  // to 350 is then 50 to its left, which gives -0.5.
  Move(OnGround + Vec2(500, 0));
  EXPECT_EQ(Stick->GetDirection(), Vec2(1, 0));
  Move(OnGround + Vec2(350, 0));
  EXPECT_EQ(Stick->GetDirection(), Vec2(-0.5f, 0)) << "the base came after the thumb";
  Release(OnGround);
  EXPECT_EQ(Stick->GetDirection(), Vec2(0));
}

TEST_F(Pointers, AHiddenButtonIsReleasedWithoutAClick) {
  Press(OnButton);
  Target->SetActive(false);
  Step();
  Target->SetActive(true);
  Release(OnButton);
  // The press was lost when the button was hidden. Being visible again before the finger lifts
  // must not bring the click back.
  EXPECT_EQ(TakeHeard(), "down up ");
}

TEST_F(Pointers, TheStickNeverSticks) {
  using Mishap = std::function<void(SceneObject & InOverlay)>;
  const auto background = [this](SceneObject&) {
    Engine->SetInBackground(true);
    Engine->SetInBackground(false);
  };
  // Off and on again with no frame between, so the joystick can't rely on a frame seeing it
  // hidden.
  const auto blink = [this](SceneObject&) {
    Stick->Object().SetActive(false);
    Stick->Object().SetActive(true);
  };
  for (const Mishap& mishap :
       {Mishap(background), Mishap(blink), Mishap([](SceneObject& InOverlay) { InOverlay.SetActive(false); }),
        Mishap([](SceneObject& InOverlay) { InOverlay.DestroyNow(); })}) {
    // Covers the joystick and takes the touch in its place, which is why hiding or destroying it
    // must also let the stick go. The Ref turns false once the overlay is destroyed.
    const Ref<SceneObject> overlay = &Spawn(R"({"components": {"Ear": {}}})", Root);
    overlay->GetComponent<Ear>()->Stick = Stick;
    Press(OnGround);
    Move(OnGround + Vec2(0, 100));
    ASSERT_EQ(Stick->GetDirection(), Vec2(0, 1));

    mishap(*overlay);
    // The finger is still down and moving, but a touch that was cut off must not steer again. It
    // is never lifted here; the next round presses the same finger anew.
    Move(OnGround + Vec2(0, 200));
    EXPECT_EQ(Stick->GetDirection(), Vec2(0));
    if (overlay) overlay->DestroyNow();
  }
}

}  // namespace
}  // namespace host
