/*
 * Tests what widgets look like by drawing them off screen and reading the pixels. The constructor
 * sets the screen size and content, and SetUp then spawns the canvas, Root, and makes the Surface.
 * A test spawns widgets from JSON under Root, captures a picture and finds a colour's box with
 * Extent, or counts draw calls and triangles. Rows count upwards from the foot of the screen.
 */
#include "host/render/offscreen_surface.h"
#include "host/widgets/image.h"
#include "support/host_test.h"

namespace host {
namespace {

using Pixel = Picture::Pixel;

constexpr Pixel Black{0, 0, 0, 255}, White{255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

/// One pixel is one canvas unit, and the screen is black behind the widgets.
class WidgetDrawing : public HostTest {
 protected:
  /// The height of the screen's middle row.
  static constexpr int Middle = 960;

  // The constructor runs before SetUp, so the settings and the file are in place when the host
  // starts. The sprite is a green square of 20 with a red border of 10 around it.
  WidgetDrawing() {
    Settings.ScreenSize = {1080, 1920};
    UseShippedContent();
    WriteContent("framed.svg", R"(<svg viewBox="0 0 40 40" data-border="10">
        <rect width="40" height="40" fill="#FF0000"/><rect x="10" y="10" width="20" height="20" fill="#00FF00"/></svg>)");
  }

  void SetUp() override {
    HostTest::SetUp();
    Root = &Spawn(R"({"components": {"Canvas": {}}})");
    Surface.emplace();
  }

  // The distance leaves a little room for blending and rounding, and alpha is not compared.
  static bool Is(Pixel InPixel, Pixel InColor) { return glm::distance(Vec3(InPixel), Vec3(InColor)) < 4; }

  /// The box around the pixels of a colour.
  static Box Extent(const Picture& InPicture, Pixel InColor) {
    // The box starts inside out, with its corners swapped, so the first match sets both corners
    // and a colour that is not found leaves it empty. Max lies one past the last pixel: a single
    // pixel at (5, 7) gives 5 to 6 and 7 to 8.
    Box box{InPicture.GetSize(), {0, 0}};
    for (int y = 0; y < InPicture.GetSize().y; ++y) {
      for (int x = 0; x < InPicture.GetSize().x; ++x) {
        if (Is(InPicture.At(x, y), InColor))
          box = {glm::min(box.Min, Vec2(x, y)), glm::max(box.Max, Vec2(x + 1, y + 1))};
      }
    }
    return box;
  }

  SceneObject* Root = nullptr;
  std::optional<OffscreenSurface> Surface;
};

TEST_F(WidgetDrawing, TextIsUprightCentredColouredAndOutlined) {
  Spawn(R"({"components": {"Text": {"Text": "L<color=#FF0000FF>Г</color>", "Size": 200, "Outline": 0.1,
                                    "OutlineColor": "#0000FF"}}})",
        Root);
  const Picture picture = Surface->Capture();
  const Box latin = Extent(picture, White), cyrillic = Extent(picture, Red), outline = Extent(picture, Blue);
  ASSERT_FALSE(latin.IsEmpty() || cyrillic.IsEmpty());
  EXPECT_LT(latin.Max.x, cyrillic.Min.x);
  EXPECT_NEAR(latin.Center().y, Middle, 2);
  EXPECT_NEAR(outline.Center().x, 540, 12);
  // An outline of 0.1 at size 200 is 20 pixels wide.
  EXPECT_NEAR(latin.Min.x - outline.Min.x, 20, 2);
  EXPECT_NEAR(outline.Max.y - cyrillic.Max.y, 20, 2);

  // The one has its bar at the foot, the other at the head.
  EXPECT_TRUE(Is(picture.At(latin.Max.x - 5, latin.Min.y + 5), White));
  // These points would swap their results if the text were drawn upside down.
  EXPECT_TRUE(Is(picture.At(cyrillic.Max.x - 5, cyrillic.Max.y - 5), Red));
  EXPECT_FALSE(Is(picture.At(cyrillic.Max.x - 5, cyrillic.Min.y + 5), Red));
  EXPECT_TRUE(Is(picture.At(latin.Min.x - 3, Middle), Blue)) << "the edge is sharp";
}

TEST_F(WidgetDrawing, ImagesAreSlicedFilledClippedAndFaded) {
  struct Case {
    const char* Components;
    Pixel Color;
    Box Extent;
  };
  // The window is 400 by 200 at the lower left. A border of 10 leaves green from 10 to 390, and a
  // doubled one from 20 to 380. Half filled, the sliced image is drawn 200 wide with both borders
  // whole, so green ends at 190. A radial quarter covers the upper right, and half alpha turns 255
  // into 128 over black.
  for (const Case& c : {
           Case{R"("Image": {"Sprite": "framed.svg"})", Green, {{10, 10}, {390, 190}}},
           {R"("Image": {"Sprite": "framed.svg", "BorderScale": 2})", Green, {{20, 20}, {380, 180}}},
           {R"("Image": {"Sprite": "framed.svg", "FillAmount": 0.5})", Green, {{10, 10}, {190, 190}}},
           {R"("Image": {"FillAmount": 0.25})", White, {{0, 0}, {100, 200}}},
           {R"("Image": {"Fill": "Radial", "FillAmount": 0.25})", White, {{200, 100}, {400, 200}}},
           {R"("Image": {"Color": "#FF0000"}, "WidgetGroup": {"Alpha": 0.5})", {128, 0, 0, 255}, {{0, 0}, {400, 200}}},
           {R"("Image": {}, "Rect": {"Size": 900})", White, {{0, 0}, {400, 200}}},
       }) {
    SceneObject& window =
        Spawn(R"({"components": {"Rect": {"Anchor": "BottomLeft", "Size": [400, 200]}, "WidgetClip": {}}})", Root);
    Spawn(fmt::format(R"({{"components": {{{}}}}})", c.Components), &window);
    EXPECT_TRUE(Extent(Surface->Capture(), c.Color) == c.Extent) << c.Components;
    // Without this the next case would be drawn over this one.
    window.DestroyNow();
  }
}

TEST_F(WidgetDrawing, WorldCanvasesShareOneCallUnderTheScreensAndThoseOutOfSightCostNothing) {
  Spawn(R"({"components": {"Camera": {"Background": "#000000"}}})");
  const DrawStats empty = Surface->Draw();
  Spawn(R"({"components": {"Rect": {"Size": 10}, "Image": {"Color": "#FF0000"}}})", Root);
  for (const Vec3& position : {Vec3(0, 0, 10), {3, 0, 10}, {90, 0, 10}, {0, 0, -10}}) {
    Spawn(R"({"scale": 0.01, "components": {"Canvas": {"Space": "World", "SortOrder": 5}, "Rect": {}, "Image": {}}})")
        .SetPosition(position);
  }
  const DrawStats stats = Surface->Draw();
  EXPECT_EQ(stats.DrawCalls - empty.DrawCalls, 2) << "one for the world's canvases, and one for the screen's";
  // Two of the four world canvases are in sight, the others being far to the side and behind the
  // camera. Their two squares and the red one make three, at two triangles each.
  EXPECT_EQ(stats.Triangles - empty.Triangles, 6);
  const Picture picture = Surface->Capture();
  EXPECT_TRUE(Is(picture.At(540, Middle), Red));
  EXPECT_TRUE(Is(picture.At(550, Middle), White));
  EXPECT_TRUE(Is(picture.At(660, Middle), Black)) << "the square in the middle is about 166 pixels wide";
}

TEST_F(WidgetDrawing, AWorldCanvasAtASideOfTheScreenShowsWholeWhileAnyOfItIsOnTheScreen) {
  Spawn(R"({"components": {"Camera": {"Background": "#000000"}}})");
  const auto extentAt = [&](float InX) {
    SceneObject& label = Spawn(R"({"scale": 0.01, "components": {"Canvas": {"Space": "World"}, "Rect": {},
                                   "Image": {"Color": "#FF0000"}}})");
    label.SetPosition({InX, 0, 10});
    const Box extent = Extent(Surface->Capture(), Red);
    // The label goes before the next call, so each picture holds a single one.
    label.DestroyNow();
    return extent;
  };
  // A square of one unit, as wide on the screen as a unit is.
  const float side = extentAt(0).Size().x;
  struct Case {
    float X, Left, Right;
  };
  // With a side of about 166 pixels, a label at 3 has its centre near 1038 and would reach past
  // 1080, so it is moved in until its right edge is at 1080. At 3.5 its left edge is still on the
  // screen, but at 4 it is not.
  for (const Case& c : {Case{3, 1080 - side, 1080}, {-3, 0, side}, {3.5f, 1080 - side, 1080}}) {
    const Box extent = extentAt(c.X);
    EXPECT_NEAR(extent.Min.x, c.Left, 2) << "at " << c.X;
    EXPECT_NEAR(extent.Max.x, c.Right, 2) << "at " << c.X;
  }
  EXPECT_TRUE(extentAt(4).IsEmpty()) << "one wholly off the screen is not brought back";
}

TEST_F(WidgetDrawing, NothingGoesMissingWhenTheAtlasOverflows) {
  WriteContent("green.svg", R"(<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="#00FF00"/></svg>)");
  // Each size is a raster of its own, and each leaves a stripe of its own showing at the left.
  constexpr int Count = 8;
  for (int i = 0; i < Count; ++i) {
    Spawn(fmt::format(R"({{"components": {{"Rect": {{"Anchor": "Left", "Position": [{}, 0], "Size": {}}},
                          "Image": {{"Sprite": "green.svg", "FillAmount": 0.02}}}}}})",
                      100 * i, 700 + i),
          Root);
  }
  const Picture picture = Surface->Capture();
  // The visible stripe is 0.02 of at least 700, or 14 pixels wide, so a point 5 pixels in lies on
  // it and clear of the next sprite.
  for (int i = 0; i < Count; ++i) EXPECT_TRUE(Is(picture.At(100 * i + 5, Middle), Green)) << i;
}

TEST_F(WidgetDrawing, EverySpriteAndKitTemplateOfTheGameDrawsSomething) {
  for (const std::string& path : Assets::Get().List("sprites")) {
    const Sprite* sprite = Assets::Get().File<Sprite>(path);
    // The loop stops here on a missing sprite, because the next line reads through the pointer.
    ASSERT_NE(sprite, nullptr) << path;
    const Picture picture = sprite->Rasterize(32 / sprite->GetSize().y);
    int ink = 0;
    for (int y = 0; y < picture.GetSize().y; ++y) {
      for (int x = 0; x < picture.GetSize().x; ++x) ink += picture.At(x, y).a;
    }
    EXPECT_GT(ink, 0) << path;
  }
  for (const std::string& path : Assets::Get().List("ui/kit")) {
    SceneObject& widget = Spawn(fmt::format(R"({{"base": "{}"}})", path), Root);
    // A template may keep parts hidden until they are needed, so its direct children are shown
    // before the triangles are counted.
    for (SceneObject* child : widget.Children()) child->SetActive(true);
    EXPECT_GT(Surface->Draw().Triangles, 0) << path;
    widget.DestroyNow();
  }
}

}  // namespace
}  // namespace host
