/*
 * Checks the widgets' animations and the panel stack by driving frames and pointer input. Tests
 * build a widget from JSON under a canvas, call or tap it, advance the time and look at scale,
 * position, alpha or the stack. Several do so during a pause, because elements, popups and
 * messages must go on moving then, while the loader must stand still. The bounds on the waiting
 * times hold the lengths of the animations, so changing a duration can break a test here.
 */
#include "framework/framework_test.h"
#include "framework/ui/panels/big_panel.h"
#include "framework/ui/panels/popup_panel.h"
#include "framework/ui/panels/ui_manager.h"
#include "framework/ui/panels/ui_pop_ups.h"
#include "framework/ui/ui_button_click.h"
#include "framework/ui/ui_loader_between.h"
#include "framework/ui/ui_show_hide_element.h"
#include "host/widgets/image.h"
#include "host/widgets/rect.h"
#include "host/widgets/text.h"
#include "host/widgets/widget_group.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class UIKit : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Canvas = &SpawnCanvas();
  }

  host::SceneObject* Canvas = nullptr;
};

TEST_F(UIKit, AnElementShowsAndHidesDuringAPauseAndAShowCancelsAHide) {
  auto& element = SpawnWith<UIShowHideElement>(R"({"active": false, "scale": 0.5, "components": {"Rect": {},
    "UIShowHideElement": {"bMove": true, "HiddenPosition": [0, -900], "bScale": true}}})",
                                               Canvas);
  host::SceneObject& object = element.Object();
  const host::Rect& rect = *object.GetComponent<host::Rect>();
  Pause();

  // Show(true) puts the object at HiddenPosition at once and leaves its scale of 0.5 alone. The
  // move is over within 0.3 seconds.
  element.Show(true);
  EXPECT_EQ(rect.GetAnchoredPosition().y, -900);
  EXPECT_EQ(object.LocalScale().x, 0.5f);
  Advance(0.3f);
  EXPECT_EQ(rect.GetAnchoredPosition().y, 0);

  // The hide is cut off after 0.2 seconds. Had it run on, the object would be inactive after the
  // following second.
  element.Hide(false);
  Advance(0.2f);
  element.Show(false);
  Advance(1);
  EXPECT_TRUE(object.IsActiveSelf());
  EXPECT_EQ(object.LocalScale().x, 1);

  element.Show(true);
  Step();
  element.Hide(true);
  Step();
  // After one frame of showing and one of hiding, y is still above -200, so the hide sets out from
  // near the shown place and not from -900.
  EXPECT_GT(rect.GetAnchoredPosition().y, -200);
  Advance(0.3f);
  EXPECT_FALSE(object.IsActiveSelf());
  EXPECT_EQ(rect.GetAnchoredPosition().y, -900);
}

TEST_F(UIKit, AClickReachesAButtonBehaviourOnceAndOnlyWhileItIsEnabled) {
  auto& click = SpawnWith<UIButtonClick>(R"({"components": {"Rect": {}, "Button": {}, "UIButtonClick": {}}})", Canvas);
  click.SetEnabled(false);
  // The tap itself succeeds, since the Button is still enabled; only the disabled behaviour stays
  // silent. Its default handler logs a warning, and the tests count that as the call.
  ASSERT_TRUE(Tap(click.Object()));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  click.SetEnabled(true);
  Tap(click.Object());
  EXPECT_THAT(TakeWarnings(), ElementsAre("Implement method in inherited scripts..."));
}

TEST_F(UIKit, AButtonShrinksUnderTheFingerAndBouncesUnlessTheFingerLeft) {
  host::SceneObject& button =
      Spawn(R"({"scale": 2, "components": {"Rect": {}, "Button": {}, "ButtonAnimation": {}}})", Canvas);
  host::PointerInput& input = host::PointerInput::Get();
  const host::Vec2 middle = host::PointerInput::PointToPress(button).value();

  // The finger lifts once on the button and once at a far corner. Both presses shrink the scale
  // from 2 to 1.9, that is by 5%. Only the first release overshoots, to 2.06 or 3% above; the
  // second goes back to 2 without passing it.
  for (const host::Vec2 liftedAt : {middle, host::Vec2(1)}) {
    input.Press(0, middle);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.9f);

    input.Move(0, liftedAt);
    input.Release(0, liftedAt);
    float largest = 0;
    // The bounce is over before the last frame, so its peak has to be caught on the way.
    for (int frame = 0; frame < 30; ++frame) Step(), largest = std::max(largest, button.LocalScale().x);
    EXPECT_NEAR(largest, liftedAt == middle ? 2.06f : 2, 0.005);
    EXPECT_EQ(button.LocalScale().x, 2);
  }
}

TEST_F(UIKit, TheLoaderFadesInGameTimeAndActsWhileItCoversTheScreen) {
  auto& loader = SpawnWith<UILoaderBetween>(R"({"active": false, "children": {"Hint": {}}, "components": {"Image": {},
    "UILoaderBetween": {"LoaderBcgrImages": ["."], "HintObject": "Hint"}}})",
                                            Canvas);
  const host::Image& image = *loader.LoaderBcgrImages[0];

  // Starts at a value that no alpha has, so the check below fails if the action never runs.
  float alphaBetween = -1;
  loader.ShowHideOverlay([&] { alphaBetween = image.Color.A; });
  EXPECT_FALSE(loader.HintObject->IsActiveSelf());
  Advance(1.1f);
  EXPECT_NEAR(alphaBetween, 1, 0.01);
  EXPECT_FALSE(loader.Object().IsActiveSelf());

  bool bHidden = false;
  Pause();
  // Hide begins with the screen fully covered. During the pause the alpha stays at 1 for 2
  // seconds, and the fade and its callback follow once game time runs again.
  loader.Hide([&] { bHidden = true; });
  Advance(2);
  EXPECT_EQ(image.Color.A, 1);
  Pause(false);
  Advance(0.55f);
  EXPECT_TRUE(bHidden);
  EXPECT_FALSE(loader.Object().IsActiveSelf());
}

TEST_F(UIKit, APopupTakesNoOrderWhileItMovesAndLeavesTheStackWhenClosed) {
  // One popup has a background and a card to scale, the other has neither. Both must keep the same
  // times.
  const char* popups[] = {
      R"({"components": {"Image": {}, "PopupPanel": {"Background": ".", "ScalableRect": "Card"}}, "children": {"Card": {}}})",
      R"({"components": {"PopupPanel": {}}})",
  };
  for (const char* popup : popups) {
    const host::Ref<PopupPanel> panel = &SpawnWith<PopupPanel>(popup, Canvas);
    UIManager::I().ShowPanel(*panel);
    // This order comes while the panel is still opening and is dropped: half a second later the
    // panel stands open, neither showing nor closing.
    UIManager::I().CloseTopPanel();
    Advance(0.5f);
    EXPECT_FALSE(panel->IsShowing() || panel->IsClosing()) << popup;

    Pause();
    UIManager::I().CloseTopPanel();
    // A closing panel stays in the stack until its animation ends, between 0.55 and 0.6 seconds,
    // and is destroyed then.
    Advance(0.55f);
    EXPECT_THAT(UIManager::I().Panels, SizeIs(1)) << popup;
    Advance(0.05f);
    EXPECT_THAT(UIManager::I().Panels, IsEmpty()) << popup;
    EXPECT_FALSE(panel) << popup;
    Pause(false);
  }
}

TEST_F(UIKit, ASceneLoadClosesThePanelsThatOutliveIt) {
  // This panel is carried into the next scene, while the plain Panel shown below goes down with
  // the old one. The stack must lose both.
  auto& panel = SpawnWith<BigPanel>(R"({"components": {"WidgetGroup": {}, "BigPanel": {"CGroup": "."}}})");
  host::Scene::Get().KeepAcrossScenes(panel.Object());
  UIManager::I().ShowPanel(SpawnWith<Panel>(R"({"components": {"Panel": {}}})"));
  UIManager::I().ShowPanel(panel);
  Advance(0.4f);
  EXPECT_TRUE(panel.CGroup->bTakesInput);

  WriteContent("Next.json", R"({"children": {"Screen": {"components": {"Canvas": {}}}}})");
  host::Scene::Get().Load("Next");
  Step();
  EXPECT_THAT(UIManager::I().Panels, IsEmpty());
  // Popups need a parent in the new scene, so the container has moved to that scene's canvas.
  EXPECT_EQ(UIManager::I().PopupsContainer->Name, "Screen");
  Advance(0.4f);
  // The surviving panel is faded out and takes no more input, but it is not destroyed.
  EXPECT_FALSE(panel.IsPanelShown || panel.CGroup->bTakesInput);
  EXPECT_EQ(panel.CGroup->Alpha, 0);
}

TEST_F(UIKit, TheFourthMessageTakesTheOldestPopupAndAllHideDuringAPause) {
  WriteContent("info.json", R"({"components": {"Text": {}, "UIShowHideElement": {"bScale": true},
                                "UIPopupMessage": {"Description": ".", "SHE": "."}}})");
  auto& popups = SpawnWith<UIPopUps>(R"({"components": {"UIPopUps": {"InfoPanelRef": "info"}}})", Canvas);
  // Joins the visible texts in the order of the children, so the result also tells which popup
  // comes last.
  const auto shown = [&] {
    std::string texts;
    for (const host::Text* text : popups.Object().GetComponentsInChildren<host::Text>()) texts += text->GetText();
    return texts;
  };
  Pause();

  for (const char* sid : {"A", "B", "C"}) popups.ShowInfoPanel(sid);
  Advance(1);
  // All three popups are still up after a second, so D takes the one that showed A and moves
  // behind the others. A second later B and C have run out. D is then one second old and goes
  // within the next 0.6.
  popups.ShowInfoPanel("D");
  EXPECT_EQ(shown(), "BCD");
  Advance(1);
  EXPECT_EQ(shown(), "D");
  Advance(0.6f);
  EXPECT_EQ(shown(), "");
}

}  // namespace
