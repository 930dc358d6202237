/*
 * Damages the stored profile and the trophy road and checks what the next start brings back. Both
 * are stored enciphered, under UserData_cr and Road_cr, in prefs.db, with backups of the whole
 * store beside it. A test plays runs, notes the amounts, plants the damage with WriteWhileClosed
 * and starts again with Launch. A value that cannot be read is kept under its key with
 * ".unreadable-1" added, and the logged errors name the backup that was used instead.
 */
#include <fstream>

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

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

class SavedGame : public GameTest {
 protected:
  // Valid only in the lobby, since InLobby() is null during a run. Fetch it again after each
  // Launch, which builds a new game.
  static TrophyRoad& Road() { return *TheGameMode::InLobby()->TrophyRoad->Data; }

  /// Their files in the data folder.
  std::vector<std::filesystem::path> BackupFiles() const {
    // Matched by the start of the name, so every generation is found, in no particular order.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Settings.DataFolder)) {
      if (entry.path().filename().string().starts_with("prefs.backup")) files.push_back(entry.path());
    }
    return files;
  }

  // Damage made this way passes the deciphering and fails only when the JSON is read, unlike a
  // text such as "damaged!".
  static std::string Enciphered(std::string_view InJson) {
    return XOREncryption::Encrypt(InJson, Persistence::CryptoKey());
  }

  /// Coins, trophies and the road's level after a run that brought them.
  void PlayARunFor(int InCoins, int InTrophies) {
    // The items are added while the run is on, because the return to the lobby is what saves them
    // and renews the backups.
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
    // The newest backup comes first: its amount has to match the present one after each run, which
    // an older copy would not do.
    const std::optional<std::string> saved =
        Persistence::detail::JsonIn(host::Store::Get().Backups().front().Values, "UserData");
    // A missing value becomes an empty text, which does not parse, so the assertion below reports
    // it and nothing empty is dereferenced.
    const std::optional<UserData> profile = host::FromJson<UserData>(saved.value_or("")).Value;
    ASSERT_TRUE(profile) << run;
    EXPECT_EQ(profile->Inv.Get("Resource", "SOFT")->Amount, AmountOf("Resource", "SOFT")) << run;
  }
}

TEST_F(SavedGame, ADamagedProfileOrRoadComesBackAsAtTheLastClose) {
  PlayARunFor(1234, 25);
  TrophyRoad& road = *TheGameMode::InLobby()->TrophyRoad->Data;
  ASSERT_EQ(road.CurrentLevel, 2);
  // Both levels were unclaimed when the run ended. With level 1 claimed, only 2 is left, so the
  // checks can tell the state at the last close from the one just after the run.
  road.ClaimReward(1);
  road.Save();
  const int coins = AmountOf("Resource", "SOFT");

  const auto enciphered = [](std::string_view InJson) {
    return XOREncryption::Encrypt(InJson, Persistence::CryptoKey());
  };
  // Renames a member, for example "Inv" to "Inv!", which leaves valid JSON that lacks a field the
  // reader needs.
  const auto misnamed = [&](std::string_view InKey, std::string_view InMember) {
    const std::string json = *Persistence::detail::LoadJson(InKey).Json;
    return enciphered(host::ReplaceAll(json, fmt::format("\"{}\"", InMember), fmt::format("\"{}!\"", InMember)));
  };
  // The damage goes ever deeper: a text that cannot be deciphered, JSON without an object, and an
  // object without a needed member.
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
    // The same key comes round again, and its next unreadable value is expected under number 1
    // once more.
    host::Store::Get().Delete(key + ".unreadable-1");
  }
}

TEST_F(SavedGame, AStartThatTheContentEndsRenewsNoBackupWithTheValuesThatItLeftUnread) {
  PlayARunFor(1234, 25);
  const int coins = AmountOf("Resource", "SOFT");
  Restart();
  const std::vector<host::StoreBackup> backups = host::Store::Get().Backups();
  // This deciphers and parses, but it holds no inventory, so it does not count as a profile.
  const std::string damage = XOREncryption::Encrypt(R"({"Created": 1})", Persistence::CryptoKey());
  WriteWhileClosed("UserData_cr", damage);

  // A file that names itself as its base ends the start with a fault, at a moment when the damaged
  // profile lies in the store.
  WriteContent("bare/xp.json", R"({"base": "bare/xp.json"})");
  Restart();
  host::Scene::Get().Load("Game");
  ASSERT_TRUE(StepUntil([] { return host::Assets::Get().StartFault().has_value(); }, 1));
  // Drops the errors of the failed start, so that the last check sees only the one about the
  // recovery.
  TakeErrors();

  std::filesystem::remove(Folder / "content" / "bare/xp.json");
  Launch();
  // Equal lists show that neither the failed start nor its close put the damaged value into a
  // backup, which would have pushed out a good copy.
  EXPECT_EQ(host::Store::Get().Backups(), backups);
  EXPECT_EQ(AmountOf("Resource", "SOFT"), coins);
  EXPECT_EQ(host::Store::Get().GetString("UserData_cr.unreadable-1"), damage);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("backup 1 of")));
}

TEST_F(SavedGame, ARoadWithNoReadableCopyAnywhereDoesNotPayForTheTrophiesAgain) {
  // An earlier save's plain form hides the enciphered road, which must not come back in its place.
  int folder = 0;
  for (const std::string key : {"Road_cr", "Road"}) {
    Settings.DataFolder = Folder / fmt::format("data-{}", ++folder);
    Launch();
    PlayARunFor(0, 25);
    // Only one run has been played in this folder, so with both files damaged no readable road is
    // left.
    for (const std::string_view file : {"prefs.backup.db", "prefs.db"}) WriteWhileClosed(key, "damaged!", file);
    Launch();

    // The new road is set from the profile's 25 trophies: level 2, between the thresholds 20 and
    // 30. Levels 1 and 2 count as reached but are not offered, as they may have been paid already.
    EXPECT_EQ(Road().CurrentLevel, 2) << key;
    EXPECT_EQ(Road().CurrentProgress, host::Int3(20, 25, 30)) << key;
    EXPECT_THAT(Road().UnclaimedReward, testing::IsEmpty()) << key;
    EXPECT_EQ(host::Store::Get().GetString(key + ".unreadable-1"), "damaged!") << key;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fmt::format("\"{}\" in backup 1 cannot be read", key)),
                                          HasSubstr("\"Road\" starts anew")))
        << key;

    // Five more trophies make 30, which reaches level 3, and only that level is offered.
    PlayARunFor(0, 5);
    EXPECT_THAT(Road().UnclaimedReward, ElementsAre(3)) << "later levels pay as ever";
  }
}

/// What the road pays, as the lobby pays it: a hero at level 1 and an ability at level 2.
const Item RoadRewards[] = {{"Unit", "P_TANK", 1}, {"Ability", "AB_SAW", 1}};

class SavedTogether : public SavedGame {
 protected:
  static constexpr int DamagePrice = 10;

  /// Backup 1 holds the road at level 2 with both levels unclaimed. Then the lobby pays them and sells an upgrade, and
  /// the game closes, which renews the backups, or is killed, which leaves them as they were.
  void ClaimAndBuy(bool bKilled) {
    PlayARunFor(100, 25);
    Launch();
    for (int level = 1; level <= 2; ++level) {
      Road().ClaimReward(level);
      User().AddItem(RoadRewards[level - 1]);
    }
    Road().Save();
    ASSERT_TRUE(TheGameMode::InLobby()->BuyLobbyUpgrade("LOBBY_DAMAGE", false));
    Step();
    Worth = Coins();

    // The bytes must be read before Engine.reset(), because that close renews the backups. For a
    // kill they are written back afterwards, so the backups look as if no close had taken place.
    std::vector<std::pair<std::filesystem::path, std::string>> backups;
    for (const std::filesystem::path& path : BackupFiles()) backups.emplace_back(path, ReadWhole(path));
    Engine.reset();
    for (const auto& [path, bytes] : backups) {
      if (bKilled) std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
  }

  // Counts a bought damage level at its price, so the sum is the same before and after the
  // purchase: 125 coins, or 115 and one level at 10. That holds for the first level only, since
  // the next one costs more.
  static int Coins() { return AmountOf("Resource", "SOFT") + DamagePrice * AmountOf("Upgrade", "LOBBY_DAMAGE"); }

  static std::string ReadWhole(const std::filesystem::path& InPath) {
    std::ifstream file(InPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  int Worth = 0;
};

TEST_F(SavedTogether, TheProfileAndTheRoadComeBackFromOneMomentSoNoRewardIsPaidTwiceOrLost) {
  struct Case {
    std::string Key;
    std::vector<std::string_view> DamagedIn;
    bool bKilled;
    /// The backup that both come from.
    int Generation;
  };
  // After a close, backup 1 holds the claims and backup 2 the state before them, so damage to the
  // newest backup as well leads to 2. After a kill, backup 1 is still the state before the claims.
  const Case cases[] = {
      {"Road_cr", {"prefs.db", "prefs.backup.db"}, false, 2},
      {"UserData_cr", {"prefs.db", "prefs.backup.db"}, false, 2},
      {"Road_cr", {"prefs.db"}, true, 1},
      {"UserData_cr", {"prefs.db"}, true, 1},
      {"Road_cr", {"prefs.db"}, false, 1},
  };
  int folder = 0;
  for (const Case& c : cases) {
    for (const bool bDecipherable : {false, true}) {
      const std::string name = fmt::format("{} in {}{}, {}", c.Key, fmt::join(c.DamagedIn, " and "),
                                           c.bKilled ? " after a kill" : "", bDecipherable ? "null" : "not Base64");
      Settings.DataFolder = Folder / fmt::format("data-{}", ++folder);
      Launch();
      const std::string damage = bDecipherable ? Enciphered("null") : "damaged!";
      ClaimAndBuy(c.bKilled);
      for (const std::string_view file : c.DamagedIn) WriteWhileClosed(c.Key, damage, file);
      Launch();

      EXPECT_EQ(Coins(), Worth) << name;
      for (int level = 1; level <= 2; ++level) {
        const Item& reward = RoadRewards[level - 1];
        // A reward is either owned or still on offer. Both together would pay it twice and neither
        // would lose it, so the sum must be 1: 0 + 1 from a copy before the claims, 1 + 0 from one
        // after them.
        const bool bListed = std::ranges::count(Road().UnclaimedReward, level) > 0;
        EXPECT_EQ(AmountOf(reward.Type, reward.UID) + bListed, 1) << name << ", level " << level;
      }
      EXPECT_EQ(AmountOf("Resource", "TROPHY_ROAD"), 25) << name;
      EXPECT_EQ(Road().CurrentLevel, 2) << name;
      EXPECT_EQ(host::Store::Get().GetString(c.Key + ".unreadable-1"), damage) << name;
      const std::vector<std::string> errors = TakeErrors();
      EXPECT_THAT(errors, Contains(HasSubstr(fmt::format("backup {} of", c.Generation)))) << name;
      // 3 minus the generation is the other of the two backups. An error that names it would mean
      // that the profile and the road came from different moments.
      EXPECT_THAT(errors, Each(Not(HasSubstr(fmt::format("backup {} of", 3 - c.Generation))))) << name;
    }
  }
}

TEST_F(SavedTogether, WithTheProfileUnreadableEverywhereItsRoadStartsAnewWithIt) {
  // A profile that is gone while its road is there was lost: they are saved together.
  int folder = 0;
  // The empty optional takes the value out of the file, where the text merely spoils it.
  for (const std::optional<host::StoreValue>& damage : {std::optional<host::StoreValue>("damaged!"), {}}) {
    const std::string name = damage ? "damaged" : "lost";
    Settings.DataFolder = Folder / fmt::format("data-{}", ++folder);
    Launch();
    ClaimAndBuy(false);
    Launch();
    // The road itself is never damaged here. Its raw value is kept to show below that it is set
    // aside unchanged, not thrown away, when the road starts anew.
    const std::string road = host::Store::Get().GetString("Road_cr");
    WriteWhileClosed("UserData_cr", damage);
    for (const std::filesystem::path& backup : BackupFiles())
      WriteWhileClosed("UserData_cr", damage, backup.filename().string());
    Launch();

    EXPECT_EQ(AmountOf("Resource", "SOFT"), 25) << name;
    EXPECT_EQ(Road().CurrentLevel, 0) << name;
    EXPECT_EQ(Road().CurrentProgress, host::Int3(0, 0, 10)) << name;
    EXPECT_THAT(Road().UnclaimedReward, testing::IsEmpty()) << name;
    EXPECT_EQ(host::Store::Get().GetString("Road_cr.unreadable-1"), road) << name;
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("\"Road\" starts anew"))) << name;
    if (damage) {
      EXPECT_THAT(errors, Contains(HasSubstr("\"UserData_cr\" in backup 2 cannot be read")));
      EXPECT_THAT(errors, Contains(HasSubstr("no backup holds a copy")));
    } else {
      // There is exactly one error, so the loss of the profile and the new start of the road are
      // told in the same message.
      EXPECT_THAT(errors, ElementsAre(HasSubstr("\"UserData_cr\": it is lost")));
    }

    // The new road's first threshold is 10 and its second 20, so 15 trophies reach level 1 alone.
    PlayARunFor(0, 15);
    EXPECT_THAT(Road().UnclaimedReward, ElementsAre(1)) << "the new profile's trophies move the new road";
  }
}

TEST_F(SavedGame, AProfileWithoutItsStatisticsKeepsItsInventoryAndCountsNone) {
  int Kept = 0;
  const auto readStatsAs = [&](std::string_view InStats) {
    PlayARunFor(300, 5);
    User().AddItem({"Unit", "P_TANK", 1});
    EXPECT_TRUE(TheGameMode::InLobby()->BuyLobbyUpgrade("LOBBY_DAMAGE", false));
    Kept = AmountOf("Resource", "SOFT");
    const std::string json = *Persistence::detail::LoadJson("UserData").Json;
    // Everything from the statistics onward is cut off, then the replacement and a closing brace
    // are added: {"Inv":…,"Stats":{…}} becomes {"Inv":…,"Stats":null}. A member stored after the
    // statistics would be lost with them.
    const std::size_t stats = json.find(",\"Stats\"");
    EXPECT_NE(stats, std::string::npos);
    WriteWhileClosed("UserData_cr", Enciphered(json.substr(0, stats) + std::string(InStats) + "}"));
    // Without backups, the outcome depends on the edited profile alone. They can go only after
    // WriteWhileClosed, as closing the game renews them.
    for (const std::filesystem::path& backup : BackupFiles()) std::filesystem::remove(backup);
    Launch();
  };

  struct Case {
    std::string Stats;
    bool bKept;
  };
  int folder = 0;
  // Missing or null statistics are accepted and the inventory stays. A number in their place makes
  // the whole profile unreadable, and a new one with 25 coins takes over.
  for (const Case& c : {Case{"", true}, {R"(,"Stats":null)", true}, {R"(,"Stats":5)", false}}) {
    Settings.DataFolder = Folder / fmt::format("data-{}", ++folder);
    Launch();
    readStatsAs(c.Stats);

    EXPECT_EQ(AmountOf("Resource", "SOFT"), c.bKept ? Kept : 25) << c.Stats;
    EXPECT_EQ(AmountOf("Unit", "P_TANK"), c.bKept ? 1 : 0) << c.Stats;
    EXPECT_EQ(AmountOf("Upgrade", "LOBBY_DAMAGE"), c.bKept ? 1 : 0) << c.Stats;
    EXPECT_EQ(User().GetIntStat("Stat_TotalCombats"), 0) << c.Stats;
    PlayARunFor(0, 0);
    // The kept profile still has no statistics after the run, so its count stays 0, while the new
    // profile has them and counts 1.
    EXPECT_EQ(User().GetIntStat("Stat_TotalCombats"), c.bKept ? 0 : 1) << "a run counts only with statistics";
    EXPECT_THAT(TakeErrors(), SizeIs(c.bKept ? 0 : 2)) << c.Stats;
  }
}

}  // namespace
