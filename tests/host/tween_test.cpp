/*
 * Tests tweens from their start to their end: timing, easing, callbacks, killing, sequences,
 * punches, paths, widgets and tweens authored in content. A test makes scene objects, starts
 * tweens on them and moves the clock with Step or Advance. It then compares the object with a
 * value worked out from the easing curve. Callbacks made by Note write into Calls, which shows
 * what ran and in which order. A tween belongs to a target, and killing or destroying that target
 * ends the tween without its completion callback.
 */
#include "host/tween/tween.h"

#include <array>

#include "host/tween/tween_animation.h"
#include "host/tween/tweens.h"
#include "host/widgets/image.h"
#include "host/widgets/rect.h"
#include "host/widgets/slider.h"
#include "host/widgets/widget_group.h"
#include "support/host_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsNear, InExpected, "") { return glm::distance(arg, InExpected) < 1e-3f; }

class Tweening : public HostTest {
 protected:
  SceneObject& NewObject(SceneObject* InParent = nullptr) { return Scene::Get().Create("Thing", InParent); }
  // The returned callback keeps its own copy of the word, so it can run long after the caller's
  // text is gone.
  std::function<void()> Note(std::string InWhat) {
    return [this, InWhat] { Calls.push_back(InWhat); };
  }

  std::vector<std::string> Calls;
};

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndEasesOutQuad) {
  SceneObject& thing = NewObject();
  thing.SetActive(false);
  const Tween tween =
      TweenLocalPosition(thing, EAxis::X, 20, 1).Delayed(0.5f).OnStart(Note("start")).OnComplete(Note("end"));

  Advance(0.25f);
  EXPECT_THAT(Calls, IsEmpty());
  // The object is moved during the delay, so the tween has to start from 10 and not from the 0 it
  // had when the tween was made.
  thing.SetLocalPosition({10, 0, 0});
  Advance(0.5f);
  thing.SetLocalPosition(thing.LocalPosition() + Vec3(0, 3, 0));
  // Half of the second has now run. OutQuad gives 1 - 0.5 * 0.5 = 0.75, so x is 10 + 0.75 * 10 =
  // 17.5. The 3 added to y stays, because the tween drives x alone.
  Advance(0.25f);
  EXPECT_THAT(thing.LocalPosition(), IsNear(Vec3(17.5f, 3, 0)));
  EXPECT_THAT(Calls, ElementsAre("start"));

  Advance(0.5f);
  EXPECT_EQ(thing.LocalPosition(), Vec3(20, 3, 0));
  EXPECT_THAT(Calls, ElementsAre("start", "end"));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, APauseHoldsAllButUnscaledTweensAndThoseOfNoLength) {
  SceneObject& thing = NewObject();
  Clock::Get().TimeScale = 0;
  TweenPosition(thing, {1, 0, 0}, 0.1f).OnStart(Note("scaled"));
  TweenScale(thing, 2, 0.1f).Unscaled().OnComplete(Note("unscaled"));
  // A tween of no length finishes in the next step even in a pause. The one made in its callback
  // waits for a later step, which is why "snap" stands alone at first.
  TweenRotation(thing, {0, 0, 90}, 0).OnComplete([&] {
    Calls.push_back("snap");
    TweenRotation(thing, {0, 0, 0}, 0).OnComplete(Note("made in a callback"));
  });

  Step();
  EXPECT_THAT(Calls, ElementsAre("snap"));
  Advance(1);
  EXPECT_THAT(Calls, ElementsAre("snap", "made in a callback", "unscaled"));
  EXPECT_EQ(thing.Position(), Vec3(0));
}

TEST_F(Tweening, NothingIsCalledOnceATweenIsKilledOrItsTargetIsGone) {
  const std::function<void(SceneObject&)> endings[] = {
      [](SceneObject& InTarget) { KillTweens(InTarget); },
      [](SceneObject& InTarget) { InTarget.DestroyNow(); },
      [this](SceneObject& InTarget) { InTarget.Destroy(), Step(); },
  };
  for (const auto& end : endings) {
    SceneObject& owner = NewObject();
    SceneObject& part = NewObject();
    TweenScale(part, 2, 1).OnComplete(Note("tween"));
    // The sequence belongs to owner, but its first step moves part. After 0.3 seconds that step is
    // over and the sequence is waiting, yet the end of part must still end all of it.
    TweenSequence(owner)
        .Append(TweenPosition(part, {1, 0, 0}, 0.1f))
        .Wait(0.5f)
        .Call(Note("step"))
        .OnComplete(Note("all"));

    Advance(0.3f);
    end(part);
    Advance(1);
    EXPECT_THAT(Calls, IsEmpty());
    EXPECT_EQ(Tweens::Get().ActiveCount(), 0u);
  }
}

TEST_F(Tweening, ACallbackMayKillOrDestroyWhatIsBeingStepped) {
  SceneObject& first = NewObject();
  SceneObject& second = NewObject();
  SceneObject& third = NewObject();
  TweenScale(first, 2, 0).OnStart([&] { first.DestroyNow(); }).OnComplete(Note("destroyed at its start"));
  // The sequence kills itself from inside its own callback, so its second call must not run. It
  // also kills the tween on third, which was made later and has not been stepped yet.
  TweenSequence(second).Call([&] { KillTweens(second), KillTweens(third); }).Call(Note("after the kill"));
  TweenScale(third, 2, 0).OnComplete(Note("killed by an earlier one"));

  Step(2);
  EXPECT_THAT(Calls, IsEmpty());
  EXPECT_EQ(third.LocalScale(), Vec3(1));
}

TEST_F(Tweening, ASequenceRunsItsStepsInOrderAndIsEasedAsAWhole) {
  SceneObject& card = NewObject();
  Clock::Get().TimeScale = 0;
  TweenSequence(card)
      .Append(TweenLocalPosition(card, EAxis::Y, 10, 1).Eased(Ease::Linear))
      .Join(TweenScale(card, 3, 0.5f).OnComplete(Note("joined")))
      .Call(Note("between"))
      .Append(TweenLocalPosition(card, EAxis::Y, 0, 1).Eased(Ease::Linear))
      .Eased(Ease::InQuad)
      .Unscaled()
      .OnComplete(Note("end"));

  Advance(1);  // A quarter of the timeline.
  EXPECT_NEAR(card.LocalPosition().y, 5, 1e-3);
  EXPECT_EQ(card.LocalScale(), Vec3(3));
  // The timeline is 2 seconds long and 1.5 have passed. InQuad gives 0.75 * 0.75 = 0.5625, or
  // 1.125 seconds along it. The way back is thus an eighth done, and y is 10 - 1.25 = 8.75.
  Advance(0.5f);
  EXPECT_NEAR(card.LocalPosition().y, 8.75f, 1e-3);
  Advance(0.5f);
  EXPECT_EQ(card.LocalPosition().y, 0);
  EXPECT_THAT(Calls, ElementsAre("joined", "between", "end"));
}

TEST_F(Tweening, APunchAlwaysLeavesItsTargetAtRest) {
  // Rest is the scale the object would have without the punch. It is compared exactly, so a punch
  // may leave no remainder behind.
  struct Case {
    std::string Name;
    std::function<void(SceneObject&)> Meanwhile;
    Vec3 Rest;
  };
  const auto punch = [](SceneObject& InTarget) { return TweenPunchScale(InTarget, Vec3(0.5f), 0.5f, 1); };
  const Case cases[] = {
      {"left alone", [](SceneObject&) {}, Vec3(2)},
      {"killed", [](SceneObject& InTarget) { KillTweens(InTarget); }, Vec3(2)},
      {"punched again", punch, Vec3(2)},
      {"punched again later", [&](SceneObject& InTarget) { punch(InTarget).Delayed(0.1f); }, Vec3(2)},
      {"given a new scale", [](SceneObject& InTarget) { InTarget.SetLocalScale(5); }, Vec3(5)},
      {"beside a scale tween", [](SceneObject& InTarget) { TweenScale(InTarget, 3, 0.2f); }, Vec3(3)},
      {"beside a flip", [](SceneObject& InTarget) { TweenScale(InTarget, EAxis::X, 1, 1); }, Vec3(1, 2, 2)},
  };
  for (const Case& c : cases) {
    SceneObject& thing = NewObject();
    thing.SetLocalScale(2);
    punch(thing);
    // The second event has to come at the peak, where a punch that took the current 2.5 for its
    // rest would end at the wrong scale.
    Step(10);
    EXPECT_THAT(thing.LocalScale(), IsNear(Vec3(2.5f))) << "at its peak";
    c.Meanwhile(thing);
    Advance(1.5f);
    EXPECT_EQ(thing.LocalScale(), c.Rest) << c.Name;
  }
}

TEST_F(Tweening, RepeatedPunchesNeitherPileUpNorLoseTheirCallbacks) {
  SceneObject& thing = NewObject();
  for (int i = 0; i < 20; ++i) {
    TweenPunchScale(thing, Vec3(0.25f), 0.5f, 1).OnComplete(Note("end"));
    // Five frames are a sixth of a punch, so the next one starts while the last is still running.
    // The peak must stay within 1 + 0.25, and all 20 callbacks must still come.
    Step(5);
    EXPECT_LE(thing.LocalScale().x, 1.25f);
  }
  Advance(0.5f);
  EXPECT_EQ(thing.LocalScale(), Vec3(1));
  EXPECT_EQ(Calls.size(), 20u);
}

TEST_F(Tweening, ARotationGoesTheShortWayButAnAddedOneMakesItsTurns) {
  SceneObject& turned = NewObject();
  SceneObject& spun = NewObject();
  TweenRotation(turned, {0, 0, 270}, 1).Eased(Ease::Linear);
  TweenRotationBy(spun, {0, 0, 540}, 1).Eased(Ease::Linear);

  // The short way to 270 degrees is -90, so halfway the object stands at -45 and its up points to
  // the upper right. The added 540 is not shortened: half of it is 270, which turns up to the
  // right.
  Advance(0.5f);
  EXPECT_THAT(turned.Up(), IsNear(glm::normalize(Vec3(1, 1, 0))));
  EXPECT_THAT(spun.Up(), IsNear(Vec3(1, 0, 0)));
}

TEST_F(Tweening, APathPassesItsPointsAndMovesWithTheParent) {
  SceneObject& parent = NewObject();
  parent.SetLocalScale(0.5f);
  SceneObject& icon = NewObject(&parent);
  SceneObject& arrow = NewObject(&parent);
  const std::array path{Vec3(0), Vec3(5, 4, 0), Vec3(10, 0, 0)};
  TweenPath(icon, path, 1, EPathMode::TopDown2D).Eased(Ease::Linear);
  TweenPath(arrow, path, 1, EPathMode::TopDown2D).Eased(Ease::Linear).FacingAhead();

  Advance(0.5f);
  EXPECT_THAT(icon.Position(), IsNear(path[1]));
  EXPECT_THAT(icon.Up(), IsNear(Vec3(0, 1, 0)));
  EXPECT_THAT(arrow.Up(), IsNear(Vec3(1, 0, 0)));

  // The path was given in world points but is followed within the parent, so the end at (10, 0)
  // moves up with it to (10, 100). The parent's scale of 0.5 does not change where the points lie.
  parent.SetPosition({0, 100, 0});
  Advance(0.5f);
  EXPECT_THAT(icon.Position(), IsNear(Vec3(10, 100, 0)));

  TweenPath(icon, std::array{Vec3(1), Vec3(1), Vec3(1)}, 1);
  Advance(0.5f);
  EXPECT_THAT(icon.Position(), IsNear(Vec3(1))) << "a path of no length";
}

TEST_F(Tweening, WidgetsAreTargetsOfTheirOwn) {
  SceneObject& bar = Spawn(R"({"components": {"Rect": {}, "Image": {"Color": "#FF0000"}, "WidgetGroup": {},
                                              "Slider": {"Fill": ".", "Max": 10}}})");
  Image& image = *bar.GetComponent<Image>();
  TweenColor(image, Color::White(), 0.1f).Looped(2, ELoop::Yoyo).OnComplete(Note("blinked"));
  TweenAlpha(*bar.GetComponent<WidgetGroup>(), 0.5f, 0.1f);
  TweenValue(*bar.GetComponent<Slider>(), 4, 0.1f);
  TweenAnchoredPosition(*bar.GetComponent<Rect>(), {7, 7}, 0.1f);
  // Killing by the object ends the tween of the Rect, whose position stays at 0. Those on the
  // Image, the WidgetGroup and the Slider have the component as their target and go on.
  KillTweens(bar);

  Advance(0.1f);
  EXPECT_NEAR(image.Color.G, 1, 1e-3);
  EXPECT_EQ(bar.GetComponent<WidgetGroup>()->Alpha, 0.5f);
  EXPECT_EQ(bar.GetComponent<Slider>()->GetValue(), 4);
  EXPECT_EQ(bar.GetComponent<Rect>()->GetAnchoredPosition(), Vec2(0));

  Advance(0.1f);
  EXPECT_EQ(image.Color, (Color{1, 0, 0, 1}));
  EXPECT_THAT(Calls, ElementsAre("blinked"));
}

TEST_F(Tweening, AnAuthoredTweenLoopsWhileEnabledAndNeverDrifts) {
  SceneObject& gem = Spawn(R"({"position": [0, 1, 0], "components": {
    "TweenAnimation": {"Type": "Move", "To": [0, 2, 0], "Duration": 0.5},
    "TweenAnimation#2": {"Type": "Scale", "To": 2, "Duration": 0.5, "bAutoPlay": false}}})");

  for (int use = 0; use < 3; ++use) {
    gem.SetActive(true);
    // Three runs of 0.5 seconds end at the far point. To is added to the rest position, so y is 1
    // + 2 = 3. Switching the object off restores y to exactly 1, and so the next use starts from
    // the same place.
    Advance(1.5f);
    EXPECT_THAT(gem.LocalPosition(), IsNear(Vec3(0, 3, 0)));
    gem.SetActive(false);
    EXPECT_EQ(gem.LocalPosition(), Vec3(0, 1, 0));
  }
  EXPECT_EQ(gem.LocalScale(), Vec3(1));
  EXPECT_EQ(Tweens::Get().ActiveCount(), 0u);
}

TEST_F(Tweening, AnAuthoredTweenThatRanToItsEndPlaysAgainFromItsRest) {
  SceneObject& label = Spawn(R"({"components": {"WidgetGroup": {},
    "TweenAnimation": {"Type": "Fade", "To": 0, "Duration": 0.2, "Loops": 1}}})");
  const WidgetGroup& group = *label.GetComponent<WidgetGroup>();
  for (int use = 0; use < 2; ++use) {
    label.SetActive(true);
    Step();
    // One frame is a twelfth of the fade, so alpha is still high if the play begins at the rest
    // value. In the second use it would be 0 if the end of the first were taken as the start.
    EXPECT_GT(group.Alpha, 0.5f) << "use " << use;
    Advance(0.5f);
    EXPECT_EQ(group.Alpha, 0) << "use " << use;
    label.SetActive(false);
  }
}

}  // namespace
}  // namespace host
