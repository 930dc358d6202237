/*
 * Tries out small independent components, each in a scene of its own built from inline templates:
 * double clicks, turning a model by dragging, effects that hide themselves, rotation, facing the
 * camera, the backdrop and the frame rate display. The tests feed in pointer input or let time
 * pass, then read the resulting transforms, flags and texts. They share no state, so FrameworkTest
 * serves as the fixture unchanged.
 */
#include "framework/behaviours/double_click_listener.h"
#include "framework/behaviours/drag_rotate_tag.h"
#include "framework/behaviours/rotate.h"
#include "framework/framework_test.h"
#include "host/render/camera.h"
#include "host/render/mesh_renderer.h"
#include "host/widgets/text.h"

namespace {

using SmallBehaviours = FrameworkTest;

TEST_F(SmallBehaviours, TwoClicksInTimeMakeOneDoubleClick) {
  auto& listener =
      SpawnWith<DoubleClickListener>(R"({"components": {"Rect": {}, "DoubleClickListener": {}}})", &SpawnCanvas());
  int doubles = 0;
  const host::Listener<> count(listener.EventDoubleClick, [&] { ++doubles; });

  // The first two taps make a pair, and the third opens a new one. After 0.6 s that one is too old
  // to be completed, so the next tap opens yet another pair and only the tap after it counts.
  for (int i = 0; i < 3; ++i) Tap(listener.Object());
  EXPECT_EQ(doubles, 1);
  Advance(0.6f);
  Tap(listener.Object());
  EXPECT_EQ(doubles, 1);
  Tap(listener.Object());
  EXPECT_EQ(doubles, 2);
}

TEST_F(SmallBehaviours, ADragOnTheModelTurnsItAndLetsItCoastButATapOnlyReports) {
  auto& drag =
      SpawnWith<DragRotateTag>(R"({"components": {"DragRotateTag": {"RotationAxis": [0, 0, 1]}}})", &SpawnCanvas());
  host::SceneObject& model = Spawn(R"({"components": {"MeshRenderer": {"Mesh": {"Shape": "Box", "Size": 4}}}})");
  drag.SetHeroVisual(&model);
  int taps = 0;
  host::Listener<> count([&] { ++taps; });
  drag.OnPointerUpEvent = count;

  // Presses, moves sideways and releases, then returns the model's angle. No frame passes after
  // the release, so the coasting is not yet part of the result.
  const auto swipe = [&](host::Vec2 InFrom, float InPixels) {
    host::PointerInput::Get().Press(0, InFrom);
    Step(2);
    host::PointerInput::Get().Move(0, InFrom + host::Vec2(InPixels, 0));
    Step();
    host::PointerInput::Get().Release(0, InFrom + host::Vec2(InPixels, 0));
    return model.LocalEuler().z;
  };
  // A press beside the model neither turns it nor reports a tap. Of the three swipes, only the one
  // of 5 pixels is reported, hence a single tap at the end.
  EXPECT_EQ(swipe({50, 50}, 200), 0) << "beside the model";
  EXPECT_EQ(swipe({275, 485}, 5), 0) << "too short for a drag";
  const float step = swipe({275, 485}, -200);
  EXPECT_GT(step, 1);
  Step();
  // In the first frame after the release the model turns by nine tenths of the last step: 1 + 0.9
  // = 1.9 steps in all.
  EXPECT_NEAR(model.LocalEuler().z, step * 1.9f, 0.01);
  EXPECT_EQ(taps, 1);
}

TEST_F(SmallBehaviours, AnEffectIsPutAwayAfterEachFullPlay) {
  // A play takes 2 s at four times the speed, so 0.5 s, and the delay adds another 0.5 s: the
  // effect is hidden one second after it is enabled.
  const host::Ref<host::SceneObject> effect = &Spawn(R"({"components": {
    "ParticleSystem": {"Duration": 2, "SimulationSpeed": 4}, "DisableAfterPlay": {"PS": ".", "Delay": 0.5}}})");
  Advance(0.6f);
  // Switching it off and on at 0.6 s must start the second afresh. If the old count went on, the
  // effect would vanish 0.4 s from here, before the check at 0.9 s.
  effect->SetActive(false);
  effect->SetActive(true);
  Advance(0.9f);
  EXPECT_TRUE(effect->IsActiveSelf());
  Advance(0.2f);
  EXPECT_FALSE(effect->IsActiveSelf());
}

TEST_F(SmallBehaviours, ObjectsSpinTurnOnceAndFaceTheCamera) {
  host::SceneObject& camera = SpawnCamera();
  camera.SetLocalEuler({-35, 0, 10});
  const host::SceneObject& wheel = Spawn(R"({"components": {"Rotate": {"RotateSpeed": [0, 0, 90]}}})");
  // With no speed set, Rotate disables itself; the 30 degrees come from RotateOnStart alone, and
  // come once.
  const auto& still = SpawnWith<Rotate>(R"({"components": {"Rotate": {}, "RotateOnStart": {"Angles": [0, 0, 30]}}})");
  const host::SceneObject& sign = Spawn(R"({"components": {"FaceToCamera": {}}})");
  // A camera is already present, so CameraToggle switches this object off.
  const host::SceneObject& spare = Spawn(R"({"components": {"Camera": {}, "CameraToggle": {}}})");

  Advance(0.5f);
  EXPECT_NEAR(wheel.LocalEuler().z, 45, 0.01);
  EXPECT_FALSE(still.IsEnabled());
  EXPECT_NEAR(still.Object().LocalEuler().z, 30, 0.01);
  // Facing the camera means looking the same way as it does, not back at it.
  EXPECT_LT(glm::distance(sign.Forward(), camera.Forward()), 1e-4f);
  EXPECT_FALSE(spare.IsActiveSelf());
}

TEST_F(SmallBehaviours, TheBackdropFillsItsCamerasView) {
  host::SceneObject& camera = Spawn(R"({"components": {"Camera": {}, "CameraBGPlane": {}}})");
  const host::SceneObject& plane = *camera.Find("Gradient Plane");
  // The far corner of the plane's mesh must land on (1, 1), the corner of the viewport, for the
  // plane to fill the view exactly.
  const host::Vec3 corner = plane.LocalToWorld(plane.GetComponent<host::MeshRenderer>()->Mesh->GetBounds().Max);
  EXPECT_LT(glm::distance(host::Vec2(host::Camera::Main()->WorldToViewport(corner)), host::Vec2(1)), 1e-4f);

  Spawn(R"({"components": {"CameraBGPlane": {}}})");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("must be attached to the Camera")));
}

TEST_F(SmallBehaviours, TheFrameRateIsMeasuredInRealTime) {
  const auto& label = SpawnWith<host::Text>(R"({"components": {"Text": {}, "FPSDisplay": {}}})");
  // With the game clock stopped, the 40 frames of 1/64 s can be measured only by real time.
  Pause();
  for (int frame = 0; frame < 40; ++frame) Engine->Step(1.f / 64);
  EXPECT_EQ(label.GetText(), "64 FPS");
  EXPECT_EQ(label.Color, (host::Color{0, 1, 0, 1}));
}

}  // namespace
