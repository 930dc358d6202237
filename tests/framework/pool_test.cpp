/*
 * Checks how TheObjectPool hands out objects and takes them back. A test describes its pools as
 * JSON, SpawnPools builds the manager from it, Get takes an object and CustomDestroy returns it.
 * Diary, which sits on the "a" template, records the callbacks in the order they arrive, so tests
 * compare one string. The last tests cover faulty entries, objects destroyed outside the pool and
 * objects that no pool made.
 */
#include "framework/core/extension_methods.h"
#include "framework/framework_test.h"
#include "framework/pool/pool_extension_methods.h"
#include "framework/pool/the_object_pool.h"

namespace {

using ExtensionMethods::CustomDestroy;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what its object goes through.
class Diary : public host::Behaviour, public TheObjectPool::IPoolObject {
 public:
  std::string Entries;

 private:
  // The position is written down at the moment of waking, which shows whether the object was
  // placed before that.
  void OnEnable() override { Entries += fmt::format("enable at {} ", Object().Position().x); }
  void OnDisable() override { Entries += "disable "; }
  void PoolBeginPlay() override { Entries += "begin "; }
  void PoolEndPlay() override { Entries += "end "; }
};

class Pooling : public FrameworkTest {
 protected:
  // "a" keeps a diary and has no lifetime of its own, "b" has a Lifetime of 2, and "plain" lacks
  // the PoolObject component that a template needs.
  Pooling() {
    Settings.Components.Add<Diary>();
    WriteContent("a.json", R"({"components": {"PoolObject": {}, "Diary": {}}})");
    WriteContent("b.json", R"({"components": {"PoolObject": {"Lifetime": 2}}})");
    WriteContent("plain.json", "{}");
  }

  // InMore lands directly behind the closing bracket of the Pools array, so it must begin with a
  // comma.
  void SpawnPools(std::string_view InPools, std::string_view InMore = "") {
    SpawnCamera();
    Spawn(fmt::format(R"({{"name": "Pools", "components": {{"TheObjectPool": {{"Pools": [{}] {}}}}}}})", InPools,
                      InMore));
  }
};

TEST_F(Pooling, AnObjectIsPlacedBeforeItWakesAndComesHomeOnce) {
  SpawnPools(R"({"Prefab": "a.json", "Size": 2, "Resize": "LIMIT"})");
  host::SceneObject* first = TheObjectPool::Get("a", {3, 0, 0});
  host::SceneObject* container = first->Parent();
  host::SceneObject* second = TheObjectPool::Get("a");
  EXPECT_EQ(TheObjectPool::Get("a"), nullptr);
  EXPECT_EQ(TheObjectPool::CountInUse("a"), 2);

  // Moved out of its container, the object must still find its way back there. It is destroyed
  // twice below, but its diary shows a single "end disable".
  first->SetParent(nullptr, host::EKeep::World);
  CustomDestroy(second);
  CustomDestroy(first);
  CustomDestroy(first);
  Step();
  EXPECT_EQ(first->GetComponent<Diary>()->Entries, "enable at 3 begin end disable ");
  EXPECT_EQ(first->Parent(), container);
  EXPECT_EQ(TheObjectPool::CountInUse("a"), 0);

  // Objects come out again in the order they came back: second was returned before first.
  EXPECT_EQ(TheObjectPool::Get("a"), second);
  EXPECT_EQ(TheObjectPool::Get("a"), first);
  EXPECT_EQ(TheObjectPool::Get("a"), nullptr);
}

TEST_F(Pooling, AGrowingPoolAddsOneObjectAndUsesItsTemplatesInTurn) {
  SpawnPools(R"({"Tag": "Mixed", "Prefabs": ["a.json", "b.json"], "Size": 2, "Resize": "GROW"})");
  std::vector<std::string> taken;
  for (int i = 0; i < 3; ++i) {
    const host::SceneObject* object = TheObjectPool::Get("Mixed");
    taken.push_back(fmt::format("{} {}", object->Name, object->GetComponent<PoolObject>()->PoolID));
  }
  // The template is the object's number modulo two, so the third object, number 2, which the pool
  // adds on demand, is an "a" again.
  EXPECT_THAT(taken, ElementsAre("a 0", "b 1", "a 2"));
  EXPECT_THAT(TheObjectPool::GetUsage(), ElementsAre(testing::FieldsAre("Mixed", 3, 3)));
}

TEST_F(Pooling, AReusingPoolTakesBackItsNewestObject) {
  SpawnPools(R"({"Prefab": "a.json", "Size": 2, "Resize": "REUSE"})");
  TheObjectPool::Get("a");
  Step();
  host::SceneObject* newest = TheObjectPool::Get("a");
  // With both objects in use, the one taken last is given again. Its diary shows a full return,
  // "end disable", before it wakes at the new place.
  EXPECT_EQ(TheObjectPool::Get("a", {1, 0, 0}), newest);
  EXPECT_EQ(newest->GetComponent<Diary>()->Entries, "enable at 0 begin end disable enable at 1 begin ");
}

TEST_F(Pooling, ALifetimeRunsInGameTimeAndAnewForEachUse) {
  SpawnPools(R"({"Prefab": "b.json", "Size": 1})");
  host::SceneObject* object = TheObjectPool::Get("b");
  // The first use takes 1.5 of the 2 seconds. Were that carried over, the second use would end
  // after 0.5; instead it still lives at 1.9. The 3 seconds of pause do not count, and 1.9 + 0.2 =
  // 2.1 ends it.
  Advance(1.5f);
  CustomDestroy(object);
  TheObjectPool::Get("b");
  Advance(1.9f);
  Pause();
  Advance(3);
  EXPECT_TRUE(object->IsActiveSelf());
  Pause(false);
  Advance(0.2f);
  EXPECT_FALSE(object->IsActiveSelf());
}

TEST_F(Pooling, TheFirstEntryOfATagWinsAndFaultyEntriesYieldNothing) {
  WriteContent("more.json",
               R"({"Pools": [{"Tag": "a", "Prefab": "b.json", "Size": 1}, {"Prefab": "b.json", "Size": 1}]})");
  SpawnPools(R"({"Prefab": "a.json", "Size": 1}, {"Prefab": "plain.json", "Size": 1},
                {"Tag": "NoTemplates", "Size": 3}, {"Tag": "NoSize", "Prefab": "a.json", "Size": 0},
                {"Tag": "a", "Prefab": "plain.json", "Size": 1}, {"Tag": "Plain", "Prefab": "plain.json", "Size": 0})",
             R"(, "PoolLists": ["more.json"])");
  // A template without PoolObject is reported even if its tag is already taken ("a") or its size
  // is 0 ("Plain"). The good second "a" in more.json is passed over in silence, and "b" takes its
  // tag from its prefab.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("[ERROR] Missing PoolObject component! plain", "[ERROR] Missing PoolObject component! a",
                          "[ERROR] Missing PoolObject component! Plain"));

  EXPECT_EQ(TheObjectPool::Get("a")->Name, "a");
  EXPECT_TRUE(TheObjectPool::Has("b"));
  EXPECT_TRUE(TheObjectPool::Has("NoTemplates"));
  EXPECT_FALSE(TheObjectPool::Has("Plain"));
  // Pools that exist but hold nothing give null without a message; of these tags only "plain" is
  // reported.
  for (const char* tag : {"NoTemplates", "NoSize", "", "plain"}) EXPECT_EQ(TheObjectPool::Get(tag), nullptr) << tag;
  EXPECT_THAT(TakeErrors(), ElementsAre("Pools [ERROR] Unable to Find Pool with TAG: plain"));
}

TEST_F(Pooling, APoolGetsOverAnObjectThatWasDestroyedBehindItsBack) {
  SpawnPools(R"({"Prefab": "a.json", "Size": 1})");
  host::SceneObject* object = TheObjectPool::Get("a");
  CustomDestroy(object);
  // Destroys the object while it lies unused in the pool, so the next Get meets a dead entry and
  // must still deliver a living object.
  object->DestroyNow();
  Step();
  EXPECT_NE(TheObjectPool::Get("a"), nullptr);
}

TEST_F(Pooling, WhatNoPoolMadeIsDestroyedAndNoManagerIsMadeOnTheWay) {
  // The second object carries a PoolObject but came from no pool, so having the component is not
  // enough to be taken back.
  for (const char* base : {R"({"base": "plain.json"})", R"({"base": "a.json"})"}) {
    const host::Ref<host::SceneObject> object = &Spawn(base);
    CustomDestroy(object);
    Step();
    EXPECT_FALSE(object) << base;
    // The Ref is dead by now; a second destroy must do nothing and log nothing.
    CustomDestroy(object);
  }
  // Get returns null when there is no manager, and unlike I() it does not make one.
  EXPECT_EQ(TheObjectPool::Get("a"), nullptr);
  EXPECT_FALSE(TheObjectPool::Exist());

  PoolExtensionMethods::PoolDestroy(nullptr);
  PoolExtensionMethods::PoolDestroy(&Spawn(R"({"base": "a.json"})"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Destroed Game Object"), HasSubstr("no TheObjectPool exists")));
}

}  // namespace
