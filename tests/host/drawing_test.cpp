/*
 * Draws small scenes to an offscreen surface and checks single pixels, to pin down which thing
 * covers which. Most tests lay boxes at different depths with Box and read colours with ColorAt. A
 * smaller z is nearer to the camera, so wherever a farther thing wins, the drawing order and not
 * the depth decides. Particles and canvases need a Step before they are read, while changes to
 * meshes and outlines show in the next capture.
 */
#include "host/render/camera.h"
#include "host/render/mesh_renderer.h"
#include "host/render/offscreen_surface.h"
#include "host/render/outline.h"
#include "host/render/show_through.h"
#include "support/host_test.h"

namespace host {
namespace {

constexpr Int3 Black(0, 0, 0), Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255), White(255, 255, 255);

// Allows a distance of less than 5 levels, which absorbs rounding in blended colours.
MATCHER_P(Shows, InColor, "") {
  *result_listener << fmt::format("which is ({}, {}, {})", arg.r, arg.g, arg.b);
  return glm::distance(Vec3(arg), Vec3(InColor)) < 5;
}

/// A camera that looks straight down on black, 10 units each way from the origin, at 10 pixels to a unit.
class DrawingTest : public HostTest {
 protected:
  // The constructor runs before SetUp, so the size is in place when the engine starts. The 200
  // pixels show 20 units.
  DrawingTest() { Settings.ScreenSize = {200, 200}; }

  void SetUp() override {
    HostTest::SetUp();
    // Made after the base has set up and dropped before the base tears down, so the surface lives
    // within the engine's own span.
    Surface.emplace();
    Spawn(R"({"position": [0, 0, -20],
              "components": {"Camera": {"bOrthographic": true, "OrthographicSize": 10, "Background": "#000000"}}})");
  }
  void TearDown() override {
    Surface.reset();
    HostTest::TearDown();
  }

  // A negative InSize mirrors the box along x alone, as y takes the absolute value. The box is 1
  // thick, so its top lies half a unit nearer than InAt.z. InMaterial is pasted in as JSON. The
  // boxes share one mesh file, which lets them share a draw call.
  MeshRenderer& Box(Vec3 InAt, float InSize, std::string_view InColor, std::string_view InMaterial = "{}") {
    WriteContent("box.json", R"({"Shape": "Box"})");
    return *Spawn(fmt::format(R"({{"position": [{}, {}, {}], "scale": [{}, {}, 1],
                                   "components": {{"MeshRenderer": {{"Mesh": "box.json", "Tint": "{}", "Material": {}}}}}}})",
                              InAt.x, InAt.y, InAt.z, InSize, std::abs(InSize), InColor, InMaterial))
                .GetComponent<MeshRenderer>();
  }

  // Captures a new picture on each call. The origin is at pixel (100, 100), so (3, 3) reads pixel
  // (130, 130).
  Int3 ColorAt(float InX, float InY) { return Surface->Capture().At(100 + InX * 10, 100 + InY * 10); }

  std::optional<OffscreenSurface> Surface;
};

TEST_F(DrawingTest, NearerMeshesHideFartherOnesInAnyOrder) {
  Box({3, 3, -5}, 2, "#FF0000");
  Box({0, 0, 0}, 10, "#00FF00");
  Box({-3, -3, -5}, -2, "#0000FF");
  Box({-4, 4, 5}, 6, "#FFFFFF");
  EXPECT_THAT(ColorAt(3, 3), Shows(Red));
  EXPECT_THAT(ColorAt(-3, -3), Shows(Blue)) << "a mirrored mesh shows its top too";
  // White covers this point too, but lies farther off at z = 5. At (-6, 6) green has ended, as it
  // reaches 5 units from the origin, and white appears.
  EXPECT_THAT(ColorAt(-4, 4), Shows(Green));
  EXPECT_THAT(ColorAt(-6, 6), Shows(White));
  EXPECT_THAT(ColorAt(8, 8), Shows(Black));
}

TEST_F(DrawingTest, EffectsBlendOverTheSolidWorldAndUnderWhatMustStayInSight) {
  Box({-5, 0, -2}, 2, "#0000FF80", R"({"Shading": "Transparent"})");
  Box({5, 0, -2}, 2, "#0000FF", R"({"Shading": "Additive"})");
  // Made after the two effects and yet drawn beneath them, since solid meshes go first. Its top
  // lies at z = 0.
  Box({0, 0, 0.5f}, 20, "#FF0000");
  Box({0, 5, -1}, 2, "#000000").AddColor = {0, 1, 0, 1};
  // The disc spawned next is nearer, at z = -4, yet Order 1 puts this box over it. The disc
  // reaches 2 units from its centre and the box half a unit, so x = 1.2 shows the disc alone.
  Box({0, -5, -1}, 1, "#00FF00", R"({"Shading": "Unlit", "Order": 1})");
  Spawn(
      R"({"position": [0, -5, -4], "components": {"ParticleSystem": {"Bursts": [[0, 1]], "Sprite": "Disc", "Size": 4}}})");
  Spawn(R"({"position": [6, 6, -3], "components": {"MeshRenderer": {"ShadowRadius": 2}}})");
  Step();
  // An alpha of 80 in hexadecimal is 128 of 255, about half: red falls to 127 and blue rises to
  // 128. The additive box leaves the red whole and adds its blue on top.
  EXPECT_THAT(ColorAt(-5, 0), Shows(Int3(127, 0, 128)));
  EXPECT_THAT(ColorAt(5, 0), Shows(Int3(255, 0, 255)));
  EXPECT_THAT(ColorAt(0, 5), Shows(Green));
  EXPECT_THAT(ColorAt(1.2f, -5), Shows(White));
  EXPECT_THAT(ColorAt(0, -5), Shows(Green));
  EXPECT_LT(ColorAt(6, 6).r, 220) << "the shadow";
}

TEST_F(DrawingTest, AnOutlineRunsRoundAllThePiecesTogetherWhileItIsEnabled) {
  Box({0, 0, 0.5f}, 20, "#00FF00");
  SceneObject& hero = Spawn(R"({"components": {"Outline": {"Width": 54}}})");
  Box({0, 0, -0.5f}, 8, "#0000FF").Object().SetParent(&hero, EKeep::World);
  Box({0, 0, -3}, 2, "#FF0000").Object().SetParent(&hero, EKeep::World);
  for (Vec2 side : {Vec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
    // The small red piece ends at 1 and the large blue one at 4. Blue at 1.3 shows that no line
    // runs round the inner piece, white at 4.3 is the outline, and by 5.5 it has ended.
    EXPECT_THAT(ColorAt(side.x * 1.3f, side.y * 1.3f), Shows(Blue));
    EXPECT_THAT(ColorAt(side.x * 4.3f, side.y * 4.3f), Shows(White));
    EXPECT_THAT(ColorAt(side.x * 5.5f, side.y * 5.5f), Shows(Green));
  }
  hero.GetComponent<Outline>()->SetEnabled(false);
  EXPECT_THAT(ColorAt(4.3f, 0), Shows(Green));
}

TEST_F(DrawingTest, WhatShowsThroughIsASilhouetteWhereverSomethingStandsBeforeIt) {
  Box({0, 0, 0.5f}, 20, "#00FF00");
  SceneObject& hero = Spawn(R"({"components": {"ShowThrough": {"Color": "#FF00FF", "Width": 54}}})");
  Box({0, 0, -0.5f}, 8, "#0000FF").Object().SetParent(&hero, EKeep::World);
  Box({0, -3, -5}, 2, "#FF0000").Object().SetParent(&hero, EKeep::World);
  // Belongs to nobody and covers 3 to 5 on both axes, while the hero's blue piece ends at 4. The
  // checks at x = 3.5, 4.3 and 4.9 therefore fall inside the hero, in the swollen rim and beyond
  // it.
  Box({4, 4, -5}, 2, "#FF0000");
  Box({-3, -3, -5}, 2, "#FF000080", R"({"Shading": "Transparent"})");
  SceneObject& shot = Spawn(R"({"components": {"ShowThrough": {"Color": "#00FFFF"}}})");
  // This piece reaches half a unit from its centre and the white box before it a whole one, so at
  // x = -6.8 there is white alone.
  Box({-6, 6, -2}, 1, "#FF000080", R"({"Shading": "Transparent"})").Object().SetParent(&shot, EKeep::World);
  Box({-6, 6, -5}, 2, "#FFFFFF");
  EXPECT_THAT(ColorAt(1, 1), Shows(Blue)) << "where nothing stands before it, it is drawn as it is";
  EXPECT_THAT(ColorAt(3.5f, 3.5f), Shows(Int3(255, 0, 255))) << "behind a solid mesh";
  EXPECT_THAT(ColorAt(4.3f, 3.5f), Shows(Int3(255, 0, 255))) << "swollen past its own edge";
  EXPECT_THAT(ColorAt(4.9f, 3.5f), Shows(Red));
  EXPECT_THAT(ColorAt(-3, -3), Shows(Int3(128, 0, 127))) << "an effect before it hides nothing";
  EXPECT_THAT(ColorAt(0, -3), Shows(Red)) << "nor does a piece of its own";
  EXPECT_THAT(ColorAt(-6, 6), Shows(Int3(0, 255, 255))) << "an effect shows through too";
  EXPECT_THAT(ColorAt(-6.8f, 6), Shows(White));

  hero.GetComponent<ShowThrough>()->SetEnabled(false);
  EXPECT_THAT(ColorAt(3.5f, 3.5f), Shows(Red));
}

TEST_F(DrawingTest, TheEffectsAfterASilhouetteAreHiddenOnlyByWhatStandsBeforeThem) {
  Box({0, 0, 0.5f}, 20, "#FF0000");
  SceneObject& mark = Spawn(R"({"components": {"ShowThrough": {"Color": "#FF00FF"}}})");
  // Far from the disc and, through Order -1, drawn before it. The disc has nothing before it at
  // (5, 5), so it could vanish only if the depth handling of the silhouette were still in force
  // when it is drawn.
  Box({-5, -5, 0}, 2, "#00FF0080", R"({"Shading": "Transparent", "Order": -1})")
      .Object()
      .SetParent(&mark, EKeep::World);
  Spawn(
      R"({"position": [5, 5, -4], "components": {"ParticleSystem": {"Bursts": [[0, 1]], "Sprite": "Disc", "Size": 4}}})");
  Step();
  EXPECT_THAT(ColorAt(5, 5), Shows(White));
}

TEST_F(DrawingTest, LikeMeshesShareADrawCallAndThoseOutOfSightCostNothing) {
  std::vector<MeshRenderer*> row;
  for (int x = -30; x <= 30; x += 3) row.push_back(&Box(Vec3(x, 0, 0), 1, "#FFFFFF"));
  // The 21 boxes stand 3 apart, so this one is at x = 0. The view shows those from -9 to 9, seven
  // in all, and hiding this one leaves 6 with 12 triangles each.
  row[10]->Object().SetActive(false);
  row[0]->Object().DestroyNow();
  const DrawStats stats = Surface->Draw();
  EXPECT_EQ(stats.DrawCalls, 1);
  EXPECT_EQ(stats.Triangles, 6 * 12);
}

TEST_F(DrawingTest, AMeshBuiltInCodeTakesAGradientFromItsVertexColours) {
  Mesh quad;
  quad.SetTriangles(std::vector<Vec3>{{-10, 10, 0}, {10, 10, 0}, {-10, -10, 0}, {10, -10, 0}},
                    std::vector<Color>{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, {},
                    std::vector{0, 1, 2, 1, 3, 2});
  MeshRenderer& backdrop = Box({0, 0, 0}, 1, "#FFFFFF",
                               R"({"Shading": "Gradient", "Corners": ["#FF0000", "#FF0000", "#0000FF", "#0000FF"]})");
  backdrop.Mesh = &quad;
  EXPECT_THAT(ColorAt(-5, 9.9f), Shows(Red));
  EXPECT_THAT(ColorAt(5, 0), Shows(Int3(128, 0, 127)));
}

TEST_F(DrawingTest, TextIsDrawnOverTheWorld) {
  // Stands close before the camera and fills the view, so text that was tested against depth could
  // be lost behind it.
  Box({0, 0, -15}, 20, "#0000FF");
  Spawn(R"({"components": {"Canvas": {}}, "children": {"Label": {"components": {
      "Rect": {"Size": 1000}, "Text": {"Text": "I", "Size": 700, "Color": "#FF0000"}}}}})");
  Step();
  EXPECT_THAT(ColorAt(0, 0), Shows(Red));
  EXPECT_THAT(ColorAt(6, 0), Shows(Blue));
}

TEST_F(DrawingTest, AWorldCanvasCoversTheSceneButNotWhatIsOutlinedNorWhatIsOrderedOverEffects) {
  Box({0, 0, 0.5f}, 20, "#00FF00");
  Box({-7, 0, -1}, 2, "#FF0000");
  SceneObject& hero =
      Spawn(R"({"components": {"Outline": {"Color": "#FFFF00", "Width": 54}, "ShowThrough": {"Color": "#FF00FF"}}})");
  Box({-3, 0, -1}, 2, "#0000FF").Object().SetParent(&hero, EKeep::World);
  Box({1.5f, 0, -1}, 1, "#FF000060", R"({"Shading": "Transparent"})").Object().SetParent(&hero, EKeep::World);
  Box({-3, -1, -3}, 1, "#FF0000");
  Box({5, 0, -1}, 2, "#00FFFF", R"({"Shading": "Unlit", "Order": 1})");
  // Measures 20 by 4 units after scaling, so it ends at y = 2 and leaves the floor visible at y =
  // 5. At z = -8 it is nearer than everything else here, so whatever shows over it does so by
  // drawing order.
  Spawn(R"({"position": [0, 0, -8], "scale": 0.01,
            "components": {"Canvas": {"Space": "World"}, "Rect": {"Size": [2000, 400]}, "Image": {}}})");
  Step();
  EXPECT_THAT(ColorAt(0, 0), Shows(White));
  EXPECT_THAT(ColorAt(-7, 0), Shows(White)) << "over an ordinary mesh";
  EXPECT_THAT(ColorAt(0, 5), Shows(Green));
  EXPECT_THAT(ColorAt(-3, 0.5f), Shows(Blue)) << "under the outlined mesh";
  EXPECT_THAT(ColorAt(-3, 1.2f), Shows(Int3(255, 255, 0))) << "and its outline";
  EXPECT_THAT(ColorAt(-3, -1), Shows(Int3(255, 0, 255))) << "and its silhouette";
  EXPECT_THAT(ColorAt(1.5f, 0), Shows(White)) << "but over a see-through mesh below the outline";
  EXPECT_THAT(ColorAt(5, 0), Shows(Int3(0, 255, 255))) << "under enemy fire";
}

}  // namespace
}  // namespace host
