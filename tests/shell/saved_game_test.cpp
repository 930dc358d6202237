#include "framework/inventory/trophy_road.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/xor_encryption.h"
#include "host/core/text.h"
#include "host/services/store.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "shell/lobby/trophy_road_controller.h"
#include "shell/profile/user_data.h"
#include "support/game/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SavedGame : public GameTest {
 protected:
  static const TrophyRoad& Road() { return *TheGameMode::InLobby()->TrophyRoad->Data; }

  /// Coins, trophies and the road's level after a run that brought them.
  void PlayARunFor(int InCoins, int InTrophies) {
    StartRun();
    User().AddItem({"Resource", "SOFT", InCoins});
    User().AddItem({"Resource", "TROPHY_ROAD", InTrophies});
    ReturnToLobby();
  }
};

TEST_F(SavedGame, EachReturnToTheLobbyRenewsTheBackups) {
  for (const int run : {1, 2}) {
    PlayARunFor(100, 5);
    ASSERT_THAT(host::Store::Get().Backups(), testing::SizeIs(run));
    const std::optional<std::string> saved =
        Persistence::detail::JsonIn(host::Store::Get().Backups().front().Values, "UserData");
    const std::optional<UserData> profile = host::FromJson<UserData>(saved.value_or("")).Value;
    ASSERT_TRUE(profile) << run;
    EXPECT_EQ(profile->Inv.Get("Resource", "SOFT")->Amount, AmountOf("Resource", "SOFT")) << run;
  }
}

TEST_F(SavedGame, ADamagedProfileOrRoadComesBackAsAtTheLastClose) {
  PlayARunFor(1234, 25);
  TrophyRoad& road = *TheGameMode::InLobby()->TrophyRoad->Data;
  ASSERT_EQ(road.CurrentLevel, 2);
  road.ClaimReward(1);
  road.Save();
  const int coins = AmountOf("Resource", "SOFT");

  const auto enciphered = [](std::string_view InJson) {
    return XOREncryption::Encrypt(InJson, Persistence::CryptoKey());
  };
  const auto misnamed = [&](std::string_view InKey, std::string_view InMember) {
    const std::string json = *Persistence::detail::LoadJson(InKey).Json;
    return enciphered(host::ReplaceAll(json, fmt::format("\"{}\"", InMember), fmt::format("\"{}!\"", InMember)));
  };
  const std::pair<std::string, std::string> cases[] = {
      {"UserData_cr", "damaged!"},
      {"UserData_cr", enciphered("null")},
      {"UserData_cr", enciphered("{}")},
      {"UserData_cr", misnamed("UserData", "Inv")},
      {"Road_cr", "damaged!"},
      {"Road_cr", enciphered("null")},
      {"Road_cr", misnamed("Road", "CurrentLevel")},
  };
  for (const auto& [key, damage] : cases) {
    WriteWhileClosed(key, damage);
    Launch();
    EXPECT_EQ(AmountOf("Resource", "SOFT"), coins) << key << " " << damage;
    EXPECT_EQ(AmountOf("Resource", "TROPHY_ROAD"), 25) << key << " " << damage;
    EXPECT_EQ(Road().CurrentLevel, 2) << key << " " << damage;
    EXPECT_THAT(Road().UnclaimedReward, ElementsAre(2)) << key << " " << damage;
    EXPECT_EQ(host::Store::Get().GetString(key + ".unreadable-1"), damage) << key;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("backup 1 of"))) << key << " " << damage;
    host::Store::Get().Delete(key + ".unreadable-1");
  }
}

TEST_F(SavedGame, AStartThatTheContentEndsRenewsNoBackupWithTheValuesThatItLeftUnread) {
  PlayARunFor(1234, 25);
  const int coins = AmountOf("Resource", "SOFT");
  Restart();
  const std::vector<host::StoreBackup> backups = host::Store::Get().Backups();
  const std::string damage = XOREncryption::Encrypt(R"({"Created": 1})", Persistence::CryptoKey());
  WriteWhileClosed("UserData_cr", damage);

  WriteContent("bare/heal.json", R"({"base": "bare/heal.json"})");
  Restart();
  host::Scene::Get().Load("Game");
  ASSERT_TRUE(StepUntil([] { return host::Assets::Get().StartFault().has_value(); }, 1));
  TakeErrors();

  std::filesystem::remove(Folder / "content" / "bare/heal.json");
  Launch();
  EXPECT_EQ(host::Store::Get().Backups(), backups);
  EXPECT_EQ(AmountOf("Resource", "SOFT"), coins);
  EXPECT_EQ(host::Store::Get().GetString("UserData_cr.unreadable-1"), damage);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("backup 1 of")));
}

TEST_F(SavedGame, ARoadWithNoReadableCopyAnywhereDoesNotPayForTheTrophiesAgain) {
  PlayARunFor(0, 25);
  for (const std::string_view file : {"prefs.backup.db", "prefs.db"}) WriteWhileClosed("Road_cr", "damaged!", file);
  Launch();

  EXPECT_EQ(Road().CurrentLevel, 2);
  EXPECT_EQ(Road().CurrentProgress, host::Int3(20, 25, 30));
  EXPECT_THAT(Road().UnclaimedReward, testing::IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Road_cr\" in backup 1 cannot be read"),
                                        HasSubstr("\"Road\" starts anew")));

  PlayARunFor(0, 5);
  EXPECT_THAT(Road().UnclaimedReward, ElementsAre(3)) << "later levels pay as ever";
}

}  // namespace
