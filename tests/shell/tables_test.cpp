
/*
 * These tests load small JSON tables through the host's asset store and check the figures and rows
 * that the game reads from them. Read writes the text as a content file and returns the typed
 * object that the store makes of it, so each test states its whole table in place. The last test
 * needs no table, as it checks a static parser.
 */
#include "combat/run/player_experience_progress.h"
#include "shell/config/configs.h"
#include "shell/quax_statics.h"
#include "support/host_test.h"

namespace {

using testing::ElementsAre;

class Tables : public HostTest {
 protected:
  template <class T>
  const T& Read(std::string_view InText) {
    WriteContent("table.json", InText);
    return *host::Assets::Get().File<T>("table.json");
  }
};

TEST_F(Tables, ASpawnRowDividesItsCappedCrowdWithTiesToEven) {
  // Ten enemies at 25 and 75 percent make 2.5 and 7.5, which become 2 and 8, so the row still adds
  // up to ten. A full share in the last row gives the limit, 16.
  const auto& combat = Read<CombatConfig>(R"({"EnemiesAmountByPlayerLevel": {"B": 4, "C": 10}, "EnemiesAmountLimit": 16,
    "EnemiesData": [{"E_B": 25, "E_A": 75}, {"Data": [{"MaxAmount": 25, "UnitUID": "E_B"}]}, {"E_A": 100}]})");
  EXPECT_THAT(*combat.GetSpawnData(0), ElementsAre(EnemySpawnData{2, "E_B"}, EnemySpawnData{8, "E_A"}));
  EXPECT_THAT(*combat.GetSpawnData(1), ElementsAre(EnemySpawnData{4, "E_B"}));
  EXPECT_THAT(*combat.GetSpawnData(2), ElementsAre(EnemySpawnData{16, "E_A"}));
  EXPECT_FALSE(combat.GetSpawnData(3) || combat.GetSpawnData(-1));
}

TEST_F(Tables, TheRewardGrowsWithTheProgressUpToItsMaximum) {
  const auto& combat =
      Read<CombatConfig>(R"({"Reward": [{"Type": "Resource", "UID": "SOFT", "Amount": 10, "MaxAmount": 100}]})");
  // Progress is clamped to 0..1 before it blends the amounts: 10 + 0.5 * (100 - 10) = 55.
  for (const auto& [progress, coins] : {std::pair{-1.f, 10}, {0.5f, 55}, {1.3f, 100}})
    EXPECT_EQ(combat.GetReward(progress).front().Amount, coins);
}

TEST_F(Tables, OneReportBringsOneLevelAtMost) {
  PlayerExperienceProgress progress(Read<CombatConfig>(R"({"PlayerLevelsRequiremets": {"B": 4.5}})"));
  EXPECT_EQ(progress.ReportProgress(3), 0);
  // The total is now 10, past both 4.5 and 9, yet one level is reported. The next report pays the
  // second, and the one after it stays below 13.5.
  EXPECT_EQ(progress.ReportProgress(7), 1);
  EXPECT_EQ(progress.CurrentLevelMinMaxXP, host::Int2(4, 9));
  EXPECT_EQ(progress.ReportProgress(1), 1);
  EXPECT_EQ(progress.ReportProgress(1), 0);
}

TEST_F(Tables, AKeyListedTwiceIsAnErrorAndTheFirstRowStays) {
  WriteContent("gun.json", R"({"AllAbilities": [{"UID": "AB_GUN", "Cooldown": 2}, {"UID": "AB_GUN", "Level": 1}]})");
  const auto& abilities =
      Read<AbilitiesConfig>(R"({"AllAbilities": [{"UID": "AB_GUN", "Cooldown": 1}], "Files": ["gun.json"]})");
  EXPECT_EQ(abilities.GetAbilityData("AB_GUN", 0)->Cooldown, 1);
  EXPECT_NE(abilities.GetAbilityData("AB_GUN", 1), nullptr);
  // Taking the errors also keeps TearDown from failing the test over this expected one.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("AB_GUN_0")));
}

TEST_F(Tables, AnAbilityKeySplitsAtItsLastUnderscore) {
  EXPECT_EQ(QUAXStatics::AsUIDAndLevel("AB_FIRE_TRAIL_12"), (AbilityUIDLevelpair{"AB_FIRE_TRAIL", 12}));
  for (const char* key : {"", "_1", "GUN", "AB_GUN", "AB_GUN_", "AB_GUN_99999999999"})
    EXPECT_EQ(QUAXStatics::AsUIDAndLevel(key), AbilityUIDLevelpair()) << key;
}

}  // namespace
