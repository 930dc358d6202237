/*
 * Checks the life of a manager: the first call of I() makes it, a second component of the type
 * removes itself, and a scene load ends it unless it asks to stay.
 */
#include "framework/core/a_manager.h"
#include "framework/framework_test.h"

namespace {

class Keeper : public AManager<Keeper> {
 public:
  static inline bool bLasting = false;

  int Inits = 0;
  bool bExistedInInit = false;

  bool DontDOnLoad() const override { return bLasting; }

 private:
  // Samples Exist() during Init, which shows that the manager does not count as existing until its
  // Init is over.
  void Init() override { ++Inits, bExistedInInit = Exist(); }
};

using Managers = FrameworkTest;

TEST_F(Managers, TheFirstUseMakesOneAndASecondRemovesItself) {
  EXPECT_FALSE(Keeper::Exist());
  Keeper& first = Keeper::I();
  EXPECT_EQ(first.Object().Name, "Keeper");
  EXPECT_EQ(first.Inits, 1);
  EXPECT_FALSE(first.bExistedInInit);

  // A Ref turns false once its component is destroyed, so it can show the removal one step later.
  const host::Ref<Keeper> second = &host::Scene::Get().Create("Second").AddComponent<Keeper>();
  EXPECT_EQ(second->Inits, 0);
  EXPECT_FALSE(second->IsActiveAndEnabled());
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(&Keeper::I(), &first);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Two singletons at a time!"));

  Keeper::Destroy(false);
  EXPECT_FALSE(Keeper::Exist());
  EXPECT_NE(&Keeper::I(), &first);
}

TEST_F(Managers, OnlyOneThatAsksOutlivesItsScene) {
  WriteContent("Next.json", "{}");
  for (const bool bLasting : {false, true}) {
    Keeper::bLasting = bLasting;
    Keeper::I();
    host::Scene::Get().Load("Next");
    Step();
    EXPECT_EQ(Keeper::Exist(), bLasting);
  }
  Restart();
  EXPECT_FALSE(Keeper::Exist());
}

}  // namespace
