/*
 * Checks the camera's conversions between world and screen, the choice of the main camera,
 * picking, and the rig that moves a camera between virtual ones. Scenes are spawned from JSON and
 * then read straight back through the camera. The rig tests share a scene in which Lobby outranks
 * Combat at first, and a test raises Combat's Priority to make the rig change over. Time moves
 * only by explicit steps, so positions in mid-blend can be worked out exactly.
 */
#include "host/render/camera.h"

#include "host/render/camera_rig.h"
#include "support/host_test.h"

namespace host {
namespace {

// Measures the straight distance, so the tolerance covers the three axes together, and a value
// exactly on the limit still matches.
MATCHER_P2(IsWithin, InTolerance, InExpected, "") {
  *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(arg, InExpected) <= InTolerance;
}

using CameraTest = HostTest;

TEST_F(CameraTest, ScreenPointsCountFromTheBottomLeftAndConvertBack) {
  // Both see 10 units up and down on the ground.
  for (const char* lens : {R"({"FieldOfView": 90})", R"({"bOrthographic": true, "OrthographicSize": 10})"}) {
    SceneObject& object = Spawn(fmt::format(R"({{"position": [1, 0, -10], "components": {{"Camera": {}}}}})", lens));
    const Camera& camera = *object.GetComponent<Camera>();
    // The 20 visible units fill 960 pixels, 48 to a unit. The point is 1 right of the camera and 5
    // above it: 270 + 48 = 318 and 480 + 240 = 720. The third number is its depth in units, 10.
    EXPECT_THAT(camera.WorldToScreen({2, 5, 0}), IsWithin(0.01f, Vec3(318, 720, 10))) << lens;

    // Turned about all three axes, so a conversion that ignored any part of the rotation could not
    // find its way back.
    object.SetLocalEuler({-35, 10, 20});
    EXPECT_THAT(camera.ScreenToWorld(camera.WorldToScreen({3, 4, -1})), IsWithin(0.001f, Vec3(3, 4, -1))) << lens;
  }
}

TEST_F(CameraTest, TheMainCameraIsKnownBeforeItsOwnHooksAndPassesOn) {
  struct Early : Behaviour {
    Camera* Seen = nullptr;
    void OnCreate() override { Seen = Camera::Main(); }
  };
  Settings.Components.Add<Early>();
  Restart();
  SceneObject& root = Spawn(R"({"components": {"Early": {}}, "children": {
      "Off": {"active": false, "components": {"Camera": {}}},
      "First": {"components": {"Camera": {}}}, "Second": {"components": {"Camera": {}}}}})");
  // Off comes first among the children but is inactive, so it is passed over. Early sits on the
  // root and already sees a camera that belongs to a child.
  EXPECT_EQ(root.GetComponent<Early>()->Seen, root.Find("First")->GetComponent<Camera>());

  root.Find("First")->DestroyNow();
  EXPECT_EQ(Camera::Main(), root.Find("Second")->GetComponent<Camera>());
}

TEST_F(CameraTest, APickFindsTheNearestSolidMesh) {
  SceneObject& root = Spawn(R"({"children": {
      "Camera": {"position": [0, 0, -10], "components": {"Camera": {}}},
      "Floor": {"components": {"MeshRenderer": {"Mesh": {"Shape": "Quad", "Size": 4}}}},
      "Mist": {"position": [0, 0, -5],
               "components": {"MeshRenderer": {"Mesh": {"Shape": "Quad", "Size": 9}, "Material": {"Shading": "Transparent"}}}},
      "Hero": {"children": {"Arm": {"position": [1, 0, -1], "scale": 0.1, "components": {"MeshRenderer": {"Mesh": {"Shape": "Box", "Size": 5}}}}}}}})");
  const Camera& camera = *Camera::Main();
  EXPECT_TRUE(camera.Picks(camera.WorldToScreen({1, 0, -1}), *root.Find("Hero")));
  // This ray crosses Mist, which is nearer but transparent, and goes on to Floor. The next one
  // crosses Mist as well, but at y = 3 it misses Floor, which reaches only 2 units from its
  // centre.
  EXPECT_EQ(camera.Pick(camera.WorldToScreen({-1, 0, 0})), root.Find("Floor"));
  EXPECT_EQ(camera.Pick(camera.WorldToScreen({0, 3, 0})), nullptr);
}

class CameraRigTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    SceneObject& root = Spawn(R"({"children": {
        "Camera": {"components": {"Camera": {}, "CameraRig": {"BlendSeconds": 1}}},
        "Hero": {},
        "Lobby": {"position": [0, -4, -2], "components": {"VirtualCamera": {"Priority": 1, "FieldOfView": 40}}},
        "Combat": {"components": {"VirtualCamera": {"Follow": "/Hero", "LookAt": "/Hero", "FollowOffset": [0, -8, -12], "Damping": 0.2}}}}})");
    Eye = root.Find("Camera");
    Hero = root.Find("Hero");
    Combat = root.Find("Combat")->GetComponent<VirtualCamera>();
    // Gives the rig one frame to take up its first shot, which the tests count on from their first
    // line.
    Step();
  }

  SceneObject* Eye = nullptr;
  SceneObject* Hero = nullptr;
  VirtualCamera* Combat = nullptr;
};

TEST_F(CameraRigTest, StartsOnTheFirstShotAndBlendsToAHigherPriorityEvenWhilePaused) {
  EXPECT_THAT(Eye->Position(), IsWithin(0.001f, Vec3(0, -4, -2)));

  Clock::Get().TimeScale = 0;
  Combat->Priority = 100;
  Advance(0.5f);
  // Half of the one-second blend is over, so the camera is midway between (0, -4, -2) and Combat's
  // offset (0, -8, -12) from Hero at the origin. The field of view is likewise midway, at 50.
  EXPECT_THAT(Eye->Position(), IsWithin(0.01f, Vec3(0, -6, -7)));
  EXPECT_NEAR(Camera::Main()->FieldOfView, 50, 0.1f);

  Advance(0.6f);
  EXPECT_THAT(Camera::Main()->WorldToViewport(Hero->Position()), IsWithin(0.01f, Vec3(0.5f, 0.5f, std::hypot(8, 12))));
  EXPECT_THAT(Eye->Right(), IsWithin(0.001f, Vec3(1, 0, 0)));
}

TEST_F(CameraRigTest, TrailsItsTargetSteadilyThroughUnevenFrames) {
  Combat->Priority = 100;
  for (int frame = 0; frame < 400; ++frame) {
    // Frames of 20, 5 and 5 ms take turns, so the 300 frames that are skipped last 3 s: enough for
    // the blend to end and the damping to settle.
    const float seconds = frame % 3 == 0 ? 0.02f : 0.005f;
    Hero->SetPosition(Hero->Position() + Vec3(5 * seconds, 0, 0));
    Engine->Step(seconds);
    if (frame < 300) continue;
    // At 5 units a second a damping of 0.2 s leaves the camera 1 unit behind. A damping that
    // counted frames rather than seconds would make this gap jitter. The aim has to lag equally,
    // or Right would turn as the camera looked ahead to Hero.
    ASSERT_THAT(Eye->Position() - Hero->Position(), IsWithin(0.001f, Vec3(-1, -8, -12)));
    ASSERT_THAT(Eye->Right(), IsWithin(0.001f, Vec3(1, 0, 0)));
  }
}

}  // namespace
}  // namespace host
