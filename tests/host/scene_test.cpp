/*
 * Checks the life of scene objects: the order of their hooks, their destruction at awkward
 * moments, scene loads and transforms. Most tests spawn an inactive parent A with a child B,
 * activate it, run frames and compare the journal. Ref is used for whatever may die during a test,
 * since it turns false when its object is gone.
 */
#include "host/probe.h"

namespace {

using host::Vec3;
using SceneTest = ProbeTest;

// A starts inactive, so no hook runs on spawning and a test can set its callbacks first.
constexpr const char* Family = R"({"name": "A", "active": false, "components": {"Probe": {}},
                                   "children": {"B": {"components": {"Probe": {}}}}})";

MATCHER_P(IsNear, InWanted, "") { return glm::distance(arg, InWanted) < 1e-3f; }

TEST_F(SceneTest, HooksRunInOrderFromTheFirstActivationToTheFramesEnd) {
  const host::Ref<host::SceneObject> root = &Spawn(Family);
  EXPECT_EQ(TakeJournal(), Lines{});
  root->SetActive(true);
  // The second frame shows that start is not repeated. Both objects are enabled before either
  // starts.
  Step(2);
  EXPECT_EQ(TakeJournal(), (Lines{"A create", "A enable", "B create", "B enable", "A start", "B start"}));

  Engine->SetInBackground(true);
  root->Destroy();
  // The repeated call must not lead to a second round of disable and destroy.
  root->Destroy();
  Step();
  EXPECT_TRUE(root) << "no frame runs in the background";
  Engine->SetInBackground(false);
  Step();
  EXPECT_EQ(TakeJournal(),
            (Lines{"A pause", "B pause", "A resume", "B resume", "A disable", "B disable", "A destroy", "B destroy"}));
  // The Ref must not take the newcomer for its old target.
  host::Scene::Get().Create("Takes the freed slot");
  EXPECT_FALSE(root);
}

TEST_F(SceneTest, AnObjectMayHideItselfInItsEnableHook) {
  host::SceneObject& root = Spawn(Family);
  ProbeOf(root).Inside = [&](std::string_view InHook) {
    if (InHook == "enable") root.SetActive(false);
  };
  root.SetActive(true);
  Step();
  // B hears nothing, as its parent was hidden before its turn came, and A never starts.
  EXPECT_EQ(TakeJournal(), (Lines{"A create", "A enable", "A disable"}));
}

TEST_F(SceneTest, AnObjectMayBeDestroyedInsideAnyOfItsOwnHooks) {
  for (const std::string_view fatal : {"create", "enable", "start", "update", "disable", "destroy"}) {
    const host::Ref<host::SceneObject> root = &Spawn(Family);
    host::SceneObject& child = *root->Find("B");
    ProbeOf(child).Inside = [&](std::string_view InHook) {
      // Destroying runs further hooks and so comes back here; the check of root ends that once the
      // object counts as gone.
      if (InHook != fatal || !root) return;
      root->DestroyNow();
      EXPECT_EQ(child.Name, "B") << "the memory lasts";
    };
    root->SetActive(true);
    Step();
    // The disable and destroy cases have not struck yet, so this sets them off. In the others the
    // object is already gone.
    if (root) root->Destroy();
    Step();
    const Lines journal = TakeJournal();
    EXPECT_EQ(std::ranges::count(journal, "B destroy"), 1) << fatal;
    // Equal counts rather than one of each, since an object destroyed in its create hook need not
    // be enabled at all.
    EXPECT_EQ(std::ranges::count(journal, "B enable"), std::ranges::count(journal, "B disable")) << fatal;
    EXPECT_EQ(host::Scene::Get().ObjectCount(), 0u) << fatal;
  }
}

TEST_F(SceneTest, ALoadReplacesAllButWhatIsKept) {
  WriteContent("catalog.json", R"({"Scenes/*": "*.json"})");
  WriteContent("Next.json", R"({"children": {"Deep": {"tag": "Wanted", "components": {"Probe": {}}}}})");
  const host::Ref<host::SceneObject> old = &Spawn(Family);
  const host::Ref<host::SceneObject> kept = old->Find("B");
  host::Scene& scene = host::Scene::Get();
  scene.KeepAcrossScenes(*kept);
  Advance(1);
  scene.Load("Next");
  Step();
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_EQ(scene.FindByTag("Wanted"), scene.FindByName("Deep"));
  // Counts B and Deep. B is found without asking for inactive objects, so it no longer hangs under
  // the inactive A.
  EXPECT_EQ(scene.FindComponents<Probe>().size(), 2u);
  EXPECT_EQ(host::Clock::Get().TimeSinceSceneLoad(), 0);
}

TEST_F(SceneTest, TransformsFollowTheirParentsAndTurnAsPromised) {
  host::SceneObject& parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 0, 90], "scale": 2,
                                        "children": {"Arm": {"position": [1, 0, 0]}}})");
  host::SceneObject& arm = *parent.Find("Arm");
  // (1, 0, 0) is doubled to (2, 0, 0), turned to (0, 2, 0) and moved by the parent to (1, 2, 0).
  EXPECT_THAT(arm.Position(), IsNear(Vec3(1, 2, 0)));
  parent.SetPosition({5, 0, 0});
  EXPECT_THAT(Vec3(arm.WorldMatrix()[3]), IsNear(Vec3(5, 2, 0)));
  arm.SetParent(nullptr, host::EKeep::World);
  EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(5, 2, 0)));
  EXPECT_THAT(arm.LocalScale(), IsNear(Vec3(2)));

  for (const Vec3 up : {Vec3(1, 0, 0), Vec3(-0.6f, 0.8f, 0), Vec3(0, -1, 0)}) {
    // The length of the vector must not matter, and a zero vector must leave the rotation alone.
    // For (0, -1, 0) the half turn has to go around z, or forward would flip.
    arm.SetUp(up * 3.f);
    arm.SetUp(Vec3(0));
    EXPECT_THAT(arm.Up(), IsNear(up));
    EXPECT_THAT(arm.Forward(), IsNear(Vec3(0, 0, 1)));
  }
  arm.SetLocalEuler({20, -130, 75});
  EXPECT_THAT(arm.LocalEuler(), IsNear(Vec3(20, -130, 75)));
  arm.SetLocalEuler({90, 0, 90});
  // Right goes to (0, 1, 0) by the turn around z and on to (0, 0, 1) by the one around x. In the
  // other order it would end at (0, 1, 0).
  EXPECT_THAT(arm.Right(), IsNear(Vec3(0, 0, 1))) << "z first, then x";
}

}  // namespace
