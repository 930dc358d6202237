/*
 * Checks the icons that fly from a gain to its counter. A bunch sends out a number of icons that
 * depends on the amount, each lands on the counter and makes it pulse, and the last one to arrive
 * removes the bunch. UIResVFXBunchAsync gets its icons from a template named by an address,
 * UIResVFXBunch from the object pool, so the tests look for icons among the bunch's children or in
 * the pool's count.
 */
#include "framework/framework_test.h"
#include "framework/pool/the_object_pool.h"
#include "framework/ui/flying_icons/ui_res_vfx_bunch.h"
#include "host/widgets/image.h"

namespace {

class FlyingIcons : public FrameworkTest {
 protected:
  FlyingIcons() {
    WriteContent("SOFT.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8"></svg>)");
    WriteContent("icon.json", R"({"components": {"Rect": {}, "Image": {}, "UIResVFXAsync": {}}})");
    WriteContent("UIResVFX.json", R"({"components": {"Rect": {}, "Image": {}, "UIResVFX": {}, "PoolObject": {}}})");
  }

  void SetUp() override {
    FrameworkTest::SetUp();
    Canvas = &SpawnCanvas();
    Counter = &Spawn(R"({"components": {"Rect": {"Position": [-400, 800]}}})", Canvas);
    Step();
  }

  // Starts a bunch for the given amount of SOFT, or without an item when there is no amount. The
  // reference returned becomes null once the bunch has destroyed itself.
  host::Ref<host::SceneObject> Gain(std::optional<int> InAmount) {
    auto& bunch = SpawnWith<UIResVFXBunchAsync>(
        R"({"components": {"UIResVFXBunchAsync": {"ResVFXAsyncAddressablePath": "icon"}}})", Canvas);
    const auto item = InAmount ? std::optional(Item{"Resource", "SOFT", *InAmount}) : std::nullopt;
    bunch.Init(item, "Resource/SOFT.png", Counter, {1, 1, -2}, 2);
    return &bunch.Object();
  }

  host::SceneObject* Canvas = nullptr;
  host::SceneObject* Counter = nullptr;
};

TEST_F(FlyingIcons, AGainSendsAtMostTwelveAndTheLastTakesTheBunchAway) {
  // One icon for each unit up to twelve, so 500 gives 12. Without an item there are ten, and zero
  // or a negative amount gives none.
  const std::pair<std::optional<int>, std::size_t> cases[] = {{1, 1}, {500, 12}, {std::nullopt, 10}, {0, 0}, {-3, 0}};
  for (const auto& [amount, icons] : cases) {
    const host::Ref<host::SceneObject> bunch = Gain(amount);
    Advance(0.5f);
    EXPECT_EQ(bunch->Children().size(), icons);
    Advance(2);
    // A bunch that sent no icons has no last one to take it away, so it is still there.
    EXPECT_EQ(bunch.IsExpired(), icons > 0);
    // The pulses must have ended at exactly the normal size, or the counter would be left larger
    // after each gain.
    EXPECT_EQ(Counter->LocalScale(), host::Vec3(1));
  }
}

TEST_F(FlyingIcons, AnIconLandsOnItsCounterWhileTheCameraMovesAndPulsesIt) {
  const host::Ref<host::SceneObject> bunch = Gain(1);
  Step(3);
  const host::Ref<host::SceneObject> icon = bunch->Children().at(0);
  EXPECT_NE(icon->GetComponent<host::Image>()->Sprite, nullptr);

  // SpawnCanvas creates the camera before the canvas, which makes it the first root.
  host::SceneObject& camera = *host::Scene::Get().Roots().front();
  float missedBy = 0;
  // Runs until the icon is gone. The distance is taken before each step, so the last value kept is
  // from the frame before the landing. The camera moves 0.2 units per frame, so an icon heading
  // for a point fixed at the start would miss the counter.
  for (int frame = 0; icon && frame < 100; ++frame) {
    missedBy = glm::distance(icon->LocalPosition(), Counter->LocalPosition());
    camera.SetPosition(camera.Position() + host::Vec3(0.2f, 0, 0));
    Step();
  }
  EXPECT_LT(missedBy, 60) << "one frame before the landing";
  Step(2);
  EXPECT_GT(Counter->LocalScale().x, 1.05f);
}

TEST_F(FlyingIcons, PooledOnesAllComeHomeEvenWhenTheCounterIsGone) {
  // The pool holds exactly the five icons needed and may not grow.
  Spawn(R"({"components": {"TheObjectPool": {"Pools": [{"Prefab": "UIResVFX.json", "Size": 5, "Resize": "LIMIT"}]}}})");
  const host::Ref<UIResVFXBunch> bunch = &SpawnWith<UIResVFXBunch>(R"({"components": {"UIResVFXBunch": {}}})", Canvas);
  bunch->Init(Item{"Resource", "SOFT", 5}, Counter, {0, 0, 0}, 1);
  EXPECT_EQ(TheObjectPool::CountInUse("UIResVFX"), 5);

  Advance(0.5f);
  // Takes the target away in mid-flight. The icons must still finish and return: five children
  // under the pool's own object, none in use, and the bunch gone.
  Counter->Destroy();
  Advance(1);
  EXPECT_FALSE(bunch);
  EXPECT_THAT(TheObjectPool::GetTransform()->Find("UIResVFX")->Children(), testing::SizeIs(5));
  EXPECT_EQ(TheObjectPool::CountInUse("UIResVFX"), 0);
}

}  // namespace
