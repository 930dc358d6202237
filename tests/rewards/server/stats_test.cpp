#include "rewards/server/stats.h"

#include "framework/persistence/persistence.h"
#include "host/scene/scene.h"
#include "support/host_test.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class StatsStore : public HostTest {
 protected:
  Stats& MakeStats() { return host::Scene::Get().Create("Stats").AddComponent<Stats>(); }
};

TEST_F(StatsStore, EachTypeReadsBackAsStoredAndLastsOnceSaved) {
  Stats& stats = MakeStats();
  stats.BeginPlay("PlayerStats");
  EXPECT_EQ(stats.Get_INT("SomeNumber"), 123) << "fresh statistics";

  EXPECT_EQ(stats.Set_INT("Wins", 3), 3);
  EXPECT_EQ(stats.Get_FLOAT("Wins"), 3.f);
  struct Rounding {
    float Stored;
    int Read;
  };
  for (const Rounding& c : {Rounding{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.4f, 2}}) {
    EXPECT_EQ(stats.Set_FLOAT("Share", c.Stored), c.Stored);
    EXPECT_EQ(stats.Get_INT("Share"), c.Read) << c.Stored;
  }
  EXPECT_EQ(stats.Set_STRING("Name", "Rivet"), "Rivet");

  const host::DateTime moment = Now + 789ms;
  const host::DateTime toTheSecond = std::chrono::floor<std::chrono::seconds>(moment);
  EXPECT_EQ(stats.Set_DT("Joined", moment), toTheSecond);
  EXPECT_EQ(stats.Get_DT("Joined"), toTheSecond);
  EXPECT_EQ(stats.Get_STR("Joined"), "06/15/2030 12:00:00");
  EXPECT_EQ(stats.Get_DT("Name"), host::NoDateTime) << "not a date-time";
  EXPECT_EQ(stats.Get_DT("Missing"), host::NoDateTime);

  stats.Save();
  stats.Set_INT("Wins", 4);
  Restart();
  Stats& reloaded = MakeStats();
  reloaded.BeginPlay("PlayerStats");
  EXPECT_EQ(reloaded.Get_INT("Wins"), 3) << "nothing saves by itself";
  EXPECT_EQ(reloaded.Get_STR("Name"), "Rivet");
  EXPECT_EQ(reloaded.Get_DT("Joined"), toTheSecond);
  EXPECT_EQ(Stats::Load("PlayerStats").GetFloat("Wins"), 3.f);
}

TEST_F(StatsStore, BeforeBeginPlayOrWithoutAKeyNothingIsStored) {
  Stats& stats = MakeStats();
  EXPECT_EQ(stats.Set_INT("Wins", 3), 0);
  EXPECT_EQ(stats.Set_FLOAT("Wins", 3), 0.f);
  EXPECT_EQ(stats.Set_STRING("Name", "Rivet"), "");
  EXPECT_EQ(stats.Set_DT("Joined", Now), host::NoDateTime);
  EXPECT_EQ(stats.Get_STR("SomeNumber"), "");
  stats.Save();

  stats.BeginPlay("PlayerStats");
  EXPECT_EQ(stats.Get_FLOAT("Wins"), 0.f) << "nothing was kept from before";
  EXPECT_EQ(stats.Set_INT("", 3), 0);
  EXPECT_EQ(stats.Set_STRING("", "Rivet"), "");
  EXPECT_EQ(stats.Set_DT("", Now), host::NoDateTime);
  EXPECT_TRUE(stats.MyStats->FloatData.find("") == stats.MyStats->FloatData.end());
  EXPECT_TRUE(stats.MyStats->StringData.find("") == stats.MyStats->StringData.end());
}

TEST_F(StatsStore, ARecordOfTheWrongShapeCountsAsNone) {
  Persistence::SaveEncrypted("PlayerStats", std::vector<int>{1, 2, 3});
  Stats& stats = MakeStats();
  stats.BeginPlay("PlayerStats");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PlayerStats")));
  EXPECT_EQ(stats.Get_INT("SomeNumber"), 123);
}

}  // namespace
