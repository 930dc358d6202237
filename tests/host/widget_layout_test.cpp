/*
 * Checks the edges, in screen pixels, that canvas widgets end up with, and the text, sliders and
 * sprites shown in them. A case spawns scene objects from JSON, mostly under a fresh canvas,
 * changes them through their components and reads the result back. Y grows upwards from the bottom
 * of a 1080 by 1920 screen, so a list of edges reads left, bottom, right, top. The screen size is
 * shared state, which the fixture sets before a test spawns its objects.
 */
#include "host/core/screen.h"
#include "host/render/camera.h"
#include "host/widgets/canvas.h"
#include "host/widgets/image.h"
#include "host/widgets/rect.h"
#include "host/widgets/slider.h"
#include "host/widgets/text.h"
#include "support/host_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

/// One pixel is one canvas unit here.
class WidgetLayout : public HostTest {
 protected:
  WidgetLayout() { Settings.ScreenSize = {1080, 1920}; }

  SceneObject& OnScreen(std::string_view InTemplate) {
    return Spawn(InTemplate, &Spawn(R"({"components": {"Canvas": {}}})"));
  }
  // The braces are doubled for fmt. The argument is the inside of the components object, so
  // several components can be passed with commas between them.
  SceneObject& WithComponents(std::string_view InComponents) {
    return OnScreen(fmt::format(R"({{"components": {{{}}}}})", InComponents));
  }

  static std::vector<float> EdgesOf(const SceneObject* InObject) {
    const Box box = Canvas::ViewOf(*InObject).value().ScreenBox();
    return {box.Min.x, box.Min.y, box.Max.x, box.Max.y};
  }
  static auto Are(std::vector<float> InEdges, float InTolerance = 0.01f) {
    return Pointwise(FloatNear(InTolerance), InEdges);
  }
};

TEST_F(WidgetLayout, AnchorsPlaceARectangleInItsParent) {
  struct Case {
    const char* Rect;
    std::vector<float> Edges;
  };
  // An anchor also gives the pivot unless one is set: TopRight puts the right top corner at 1080 -
  // 30 and 1920 - 20, while Left with a pivot of 0.5 hangs half outside, from -50. Margins run
  // left, top, right, bottom, and act only along a stretched side: FillBottom goes from 40 to 1040
  // across, but from 5 to 65 upwards.
  for (const Case& c : {
           Case{R"("Size": [400, 100])", {340, 910, 740, 1010}},
           {R"("Anchor": "TopRight", "Position": [-30, -20], "Size": 130)", {920, 1770, 1050, 1900}},
           {R"("Anchor": "Left", "Pivot": 0.5, "Size": 100)", {-50, 910, 50, 1010}},
           {R"("Anchor": "Fill", "Margins": [10, 20, 30, 40])", {10, 40, 1050, 1900}},
           {R"("Anchor": "FillBottom", "Margins": 40, "Position": [0, 5], "Size": [0, 60])", {40, 5, 1040, 65}},
           {R"("AnchorMin": [0, 0.25], "AnchorMax": [0.5, 0.5])", {0, 480, 540, 960}},
       }) {
    EXPECT_THAT(EdgesOf(&WithComponents(fmt::format(R"("Rect": {{{}}})", c.Rect))), Are(c.Edges)) << c.Rect;
  }
}

TEST_F(WidgetLayout, AnchoredAndLocalPositionsStayInStep) {
  SceneObject& panel = OnScreen(R"({"active": false, "components": {"Rect": {"Anchor": "Top", "Size": [400, 200]}},
      "children": {"Corner": {"components": {"Rect": {"Anchor": "BottomRight", "Position": [-10, 10]}}}}})");
  SceneObject& corner = *panel.Find("Corner");
  Rect& rect = *corner.GetComponent<Rect>();
  // The panel hangs from its top centre, so its right bottom corner is (200, -200) in its own
  // space, and the offset (-10, 10) leads to (190, -190).
  EXPECT_EQ(corner.LocalPosition(), Vec3(190, -190, 0)) << "placed although it was never active";

  corner.SetLocalPosition({0, 0, 7});
  // The anchored position is the local one less the anchor point: (0, 0) - (200, -200). Depth has
  // no part in it, so the 7 survives the moves below.
  EXPECT_EQ(rect.GetAnchoredPosition(), Vec2(-200, 200));
  // The wider parent moves the anchor point to (300, -200) while the offset (-200, 200) stays,
  // which gives (100, 0).
  panel.GetComponent<Rect>()->SetSize({600, 200});
  EXPECT_EQ(corner.LocalPosition(), Vec3(100, 0, 7));
  rect.SetAnchoredPosition({0, 0});
  EXPECT_EQ(corner.LocalPosition(), Vec3(300, -200, 7));

  // A squarer screen keeps the canvas as high and gives it room at the sides.
  Screen::Get().Size = {600, 800};
  Step();
  // The height stays 1920, so the width is 1920 * 600 / 800. The inactive panel is placed again
  // too, half the height above the centre.
  EXPECT_NEAR(Canvas::ScreenSize().x, 1440, 0.01f);
  EXPECT_NEAR(panel.LocalPosition().y, 960, 0.01f);
}

TEST_F(WidgetLayout, RowsAndGridsSkipHiddenChildrenAndKeepSizesSetInCode) {
  struct Case {
    const char* Layout;
    std::vector<float> First, Last;
  };
  // Three children stay visible, 100, 160 and 100 wide. The row takes 380 with its gaps and starts
  // at (1080 - 380) / 2 = 350. Downwards, the last one begins below 100 + 10 + 40 + 10, at 1760.
  // Grid cells share the largest size, 160 by 100, so a child 100 wide is inset by 30.
  for (const Case& c : {
           Case{R"("RowLayout": {"Spacing": 10})", {350, 910, 450, 1010}, {630, 910, 730, 1010}},
           {R"("RowLayout": {"Spacing": 10, "bVertical": true, "Align": [0, 1]})",
            {0, 1820, 100, 1920},
            {0, 1660, 100, 1760}},
           {R"("GridLayout": {"Columns": 2, "Spacing": 10, "Align": [0, 1]})",
            {30, 1820, 130, 1920},
            {30, 1710, 130, 1810}},
       }) {
    SceneObject& parent = WithComponents(c.Layout);
    for (int i = 0; i < 4; ++i) Spawn(R"({"components": {"Rect": {"Anchor": "TopLeft"}}})", &parent);
    parent.Children()[1]->SetActive(false);
    parent.Children()[2]->GetComponent<Rect>()->SetSize({160, 40});
    EXPECT_THAT(EdgesOf(parent.Children().front()), Are(c.First)) << c.Layout;
    EXPECT_THAT(EdgesOf(parent.Children().back()), Are(c.Last)) << c.Layout;
  }
}

TEST_F(WidgetLayout, TheCanvasFollowsTheCameraAndAnIconInTheWorldIsDrawnWhereItIsSeen) {
  SceneObject& rig = Spawn(R"({"rotation": [-35, 0, 0], "components": {"Camera": {"FieldOfView": 40}}})");
  const Camera& camera = *rig.GetComponent<Camera>();
  SceneObject& counter = WithComponents(R"("Rect": {"Anchor": "TopLeft", "Position": [40, -40]})");
  SceneObject& icon = Spawn(R"({"components": {"Rect": {}}})", counter.Parent());
  const std::vector<float> atRest = EdgesOf(&counter);

  rig.SetPosition({800, -620, -30});
  Step();
  // An exact comparison: the long camera move must not leave even a rounding trace.
  EXPECT_EQ(EdgesOf(&counter), atRest);

  // Both now have their pivot at (40, 1880), but the icon's is in its centre, so it reaches 50 to
  // each side.
  icon.SetPosition(counter.Position());
  EXPECT_THAT(EdgesOf(&icon), Are({-10, 1830, 90, 1930}, 0.1f));

  const Vec3 coin(803, -596, 0);
  const Vec2 seen = camera.WorldToScreen(coin);
  icon.SetPosition(coin);
  EXPECT_THAT(EdgesOf(&icon), Are({seen.x - 50, seen.y - 50, seen.x + 50, seen.y + 50}, 0.1f));

  SceneObject& bar =
      Spawn(R"({"scale": 0.01, "components": {"Canvas": {"Space": "World"}, "Rect": {"Size": [200, 0]}}})");
  bar.SetPosition(coin);
  // The bar is 200 * 0.01 = 2 world units wide, one to each side of the coin. The camera is turned
  // about x only, so a step along x keeps its depth and one reach serves both ends.
  const float reach = camera.WorldToScreen(coin + Vec3(1, 0, 0)).x - seen.x;
  EXPECT_THAT(EdgesOf(&bar), Are({seen.x - reach, seen.y, seen.x + reach, seen.y}, 0.1f));
}

TEST_F(WidgetLayout, TextWrapsThenShrinksThenOwnsUpToNotFitting) {
  struct Case {
    const char* Text;
    Vec2 Box;
    bool bWrap;
    int Lines;
    bool bShrunk, bFits;
  };
  for (const Case& c : {
           Case{"Rapid fire", {400, 60}, true, 1, false, true},
           {"Rapid fire", {200, 140}, true, 2, false, true},
           {"Rapid fire", {200, 140}, false, 1, true, true},
           {"Быстрый огонь", {300, 60}, true, 1, true, true},
           {"<color=#FF0000FF>Hit</color>", {100, 60}, true, 1, false, true},
           {"One\n\nThree", {400, 60}, true, 3, true, false},
           {"Unbreakable", {100, 400}, true, 1, true, false},
       }) {
    SceneObject& label = WithComponents(R"("Rect": {}, "Text": {"Size": 60, "MinSize": 32, "Text": "Before"})");
    Text& text = *label.GetComponent<Text>();
    // Lays out the old text first, so a layout kept from before the changes would show in the
    // checks.
    text.GetLayout();
    label.GetComponent<Rect>()->SetSize(c.Box);
    text.Style.bWrap = c.bWrap;
    text.SetText(c.Text);
    EXPECT_EQ(text.Fits(), c.bFits) << c.Text;
    EXPECT_EQ(text.GetLayout().LineCount(), c.Lines) << c.Text;
    EXPECT_EQ(text.GetLayout().GetSize() < 60, c.bShrunk) << c.Text;
    EXPECT_GE(text.GetLayout().GetSize(), 32) << c.Text;
  }
}

TEST_F(WidgetLayout, ColourSpansNestAndAFaultyTagIsPlainText) {
  TextLayout layout;
  layout.SetText("a<color=#FF0000>b<color=#00FF0080>c</color>d</color></color><color=x>");
  std::vector<float> reds;
  for (const TextLayout::Letter& letter : layout.GetLetters().first(5))
    reds.push_back(letter.SpanColor ? letter.SpanColor->R : -1);
  EXPECT_THAT(reds, ElementsAre(-1, 1, 0, 1, -1));
  // The surplus closing tag yields no letter, while the nine characters of the faulty opening tag
  // are all kept: 4 + 9 = 13.
  EXPECT_EQ(layout.GetLetters().size(), 13u);
}

TEST_F(WidgetLayout, ASliderKeepsItsValueInARangeThatIsSetOneEndAtATime) {
  SceneObject& bar = WithComponents(R"("Image": {}, "Slider": {"Fill": ".", "Max": 5, "Value": 5})");
  Slider& slider = *bar.GetComponent<Slider>();
  // The minimum is above the maximum of 5 until the next call. The later value of 15 must still
  // land at (15 - 10) / (30 - 10) = 0.25.
  slider.SetMin(10);
  slider.SetMax(30);
  slider.SetValue(15);
  bar.Parent()->GetComponent<Canvas>()->Arrange();
  EXPECT_FLOAT_EQ(bar.GetComponent<Image>()->FillAmount, 0.25f);

  slider.SetValue(99);
  EXPECT_EQ(slider.GetValue(), 30);
  slider.SetMax(10);
  // Both ends are 10 now, and the share of an empty range is 0 instead of a division by zero.
  EXPECT_EQ(slider.GetShare(), 0);
}

TEST_F(WidgetLayout, ABrokenSpriteNamesItsFile) {
  int count = 0;
  for (const char* source :
       {"not a picture", R"(<svg viewBox="0 0 8 8"><rect)", "<svg></svg>",
        R"(<svg viewBox="0 0 8 8" data-border="4"></svg>)", R"(<svg viewBox="0 0 8 8" data-border="1 2"></svg>)"}) {
    const std::string path = fmt::format("broken_{}.svg", ++count);
    WriteContent(path, source);
    EXPECT_EQ(Assets::Get().File<Sprite>(path), nullptr) << source;
    // Exactly one error for each source, and it has to carry the path, which differs on each
    // round.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path))) << source;
  }
}

}  // namespace
}  // namespace host
