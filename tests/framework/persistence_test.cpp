/*
 * Pins how saved values are stored, read back and recovered. A value goes into the store as
 * enciphered text under its key plus "_cr", while the histogram and time of visits stand there as
 * plain text. The recovery tests share one path: save, Restart so that backups exist, change an
 * entry with WriteWhileClosed, Restart again and read. They then compare the value, the copy put
 * aside under ".unreadable-1" and the exact list of logged errors. Later tests cover the counting
 * of visits and the JSON files that SaveLoadData writes.
 */
#include "framework/persistence/persistence.h"

#include "framework/core/build_settings.h"
#include "framework/framework_test.h"
#include "framework/inventory/item.h"
#include "framework/persistence/save_load_data.h"
#include "framework/persistence/xor_encryption.h"
#include "host/core/text.h"
#include "host/services/store.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using Saving = FrameworkTest;

host::Store& Store() { return host::Store::Get(); }

// The texts were enciphered by a script, not by this code: they pin the save format.
TEST_F(Saving, ReadsAndWritesTheFormatOfEarlierSaves) {
  // The cipher key has to be in the store before the first save. Otherwise a new one would be
  // made, and the enciphered text could not be compared with a fixed one.
  Store().SetString("KJ000XRMI", "0f8fad5b-d9cb-469f-a165-70867728950e");
  Persistence::SaveEncrypted("ToggleSFX", 1);
  EXPECT_EQ(Store().GetString("ToggleSFX_cr"), "AQ==");

  // The skip ends the test here, so the one-digit value above is checked under whatever suffix the
  // build uses.
  if (BuildSettings::CipherSuffix != "r1v3t+St0rm") GTEST_SKIP() << "a longer value needs the default suffix";
  Store().SetString("Gift_cr",
                    "S0RsHxEBF1gPNlwQDVhGVVxEAUNkf3EPDRLooeeJ4oPpi+Hnoo9UH1ZqPhtFHBkSXAlUVFQZQGAFQSIPQkFYTUQXUUw=");
  EXPECT_EQ(Persistence::GetEncrypted<Item>("Gift"), (Item{"Resource", "Золото", 1250, 0}));
}

TEST_F(Saving, AValueSurvivesARestartAndReplacesItsPlainForm) {
  EXPECT_EQ(Persistence::GetEncrypted("Count", 9), 9);
  Persistence::SaveEncrypted("Count", 1);
  EXPECT_THAT(Store().GetString("KJ000XRMI"), SizeIs(36));
  // A plain text under the bare key goes before the enciphered 1, so 2 is read. It must be gone
  // after the next save, or it would hide the 3 as well.
  Store().SetString("Count", "2");
  EXPECT_EQ(Persistence::GetEncrypted("Count", 9), 2);

  Persistence::SaveEncrypted("Count", 3);
  Restart();
  EXPECT_FALSE(Store().Has("Count"));
  EXPECT_EQ(Persistence::GetEncrypted("Count", 9), 3);

  // An integer entry is not a plain form, since that has to be a text. The read passes over it and
  // gives the enciphered 3, and the save then moves it aside instead of deleting it. Read and save
  // together log one error.
  Store().SetInt("Count", 4);
  EXPECT_EQ(Persistence::GetEncrypted("Count", 9), 3);
  Persistence::SaveEncrypted("Count", 5);
  EXPECT_FALSE(Store().Has("Count"));
  EXPECT_EQ(Store().GetInt("Count.unreadable-1"), 4);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Count\" is not a text")));
}

TEST_F(Saving, AnUnreadableValueIsLoggedGivesTheDefaultAndStays) {
  // Enciphers with the current key, so that deciphering succeeds and the fault is met only in the
  // JSON behind it.
  const auto enciphered = [](std::string_view InJson) {
    return XOREncryption::Encrypt(InJson, Persistence::CryptoKey());
  };
  // The cases fail at different stages: the Base64, the JSON syntax, the bytes of the text, an
  // array in place of an object, a number beyond a 32-bit int (99999999999 against 2147483647),
  // and last the plain form. In that last round "Gift_cr" still holds the fifth text, yet only one
  // error is logged.
  const std::pair<std::string, std::string> cases[] = {
      {"Gift_cr", "not base64!"},
      {"Gift_cr", enciphered("{\"Amount\":")},
      {"Gift_cr", enciphered("\xff\xfe")},
      {"Gift_cr", enciphered("[1, 2]")},
      {"Gift_cr", enciphered(R"({"Amount": 99999999999})")},
      {"Gift", "{plain"},
  };
  for (const auto& [key, stored] : cases) {
    Store().SetString(key, stored);
    EXPECT_EQ(Persistence::GetEncrypted("Gift", Item{.Amount = 7}).Amount, 7) << stored;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Gift"))) << stored;
    EXPECT_EQ(Store().GetString(key), stored);
  }
}

TEST_F(Saving, AValueDamagedWhileTheGameWasClosedComesBackAsAtTheLastCloseAndTheDamageIsKept) {
  const Item gift{"Resource", "SOFT", 1250, 0};
  Persistence::SaveEncrypted("Gift", gift);
  Persistence::SaveEncrypted("Count", 5);
  Persistence::AddVisitedTime(Now);
  const std::string visits = Store().GetString("VisitedTime");
  const std::string stamp = Store().GetString("LastActiveTime");
  const auto enciphered = [](std::string_view InJson) {
    return XOREncryption::Encrypt(InJson, Persistence::CryptoKey());
  };

  struct Case {
    std::string Key;
    std::optional<host::StoreValue> Damage;
  };
  // Covers a wrong text, a wrong kind of value and a missing entry (nullopt). It also covers the
  // cipher key: a fresh GUID is a well-formed key, but the values enciphered under the old one
  // cannot be read with it.
  const Case cases[] = {
      {"Gift_cr", "not base64!"},
      {"Gift_cr", enciphered(R"({"Amount":)")},
      {"Gift_cr", enciphered("[1, 2]")},
      {"Gift_cr", enciphered(R"({"Type": "Resource", "UID": "SOFT", "Amount": "many"})")},
      {"Gift_cr", 7},
      {"Gift_cr", ""},
      {"Gift_cr", std::nullopt},
      {"Gift", "{plain"},
      {"KJ000XRMI", std::string(host::NewGuid())},
      {"KJ000XRMI", std::nullopt},
      {"VisitedTime", "?"},
      {"LastActiveTime", "yesterday"},
  };
  for (const Case& c : cases) {
    // The first Restart closes a session whose values are whole, which gives the recovery a good
    // state to go back to. The second opens the store on the damage.
    Restart();
    WriteWhileClosed(c.Key, c.Damage);
    Restart();

    EXPECT_EQ(Persistence::GetEncrypted<Item>("Gift"), gift) << c.Key;
    EXPECT_EQ(Persistence::GetEncrypted("Count", 0), 5) << c.Key;
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 12) << c.Key;
    EXPECT_EQ(Persistence::GetLastActiveTime(), Persistence::GetTimeFromPersist(stamp)) << c.Key;
    EXPECT_EQ(Store().GetString("VisitedTime"), visits) << c.Key;
    EXPECT_FALSE(Store().Has("Gift")) << c.Key;
    // A removed entry leaves nothing to put aside, so only a changed one has a kept copy.
    if (c.Damage) EXPECT_THAT(Store().Find(c.Key + ".unreadable-1"), testing::Pointee(*c.Damage)) << c.Key;
    // One error for one damage, even where a lost cipher key affects both "Gift" and "Count".
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("takes its place"))) << c.Key;
    // The kept copies must go before the next round, because "Gift_cr" is damaged several times
    // and its copy is expected under number 1 each time. The names are gathered first so that
    // nothing is deleted while All() is being walked.
    std::vector<std::string> kept;
    for (const auto& entry : Store().All()) {
      if (entry.first.find(".unreadable-") != std::string::npos) kept.push_back(entry.first);
    }
    for (const std::string& key : kept) Store().Delete(key);
  }
}

TEST_F(Saving, WithNoReadableCopyAnywhereTheDefaultComesBackAndTheDamageStays) {
  Persistence::SaveEncrypted("Count", 5);
  Restart();
  // After a single Restart the value stands in the main file and in one backup. Damaging both
  // leaves nothing to recover from.
  for (const std::string_view file : {"prefs.backup.db", "prefs.db"}) WriteWhileClosed("Count_cr", "?", file);
  Restart();

  EXPECT_EQ(Persistence::GetEncrypted("Count", 9), 9);
  Persistence::SaveEncrypted("Count", 6);
  Restart();
  EXPECT_EQ(Store().GetString("Count_cr.unreadable-1"), "?");
  EXPECT_EQ(Persistence::GetEncrypted("Count", 9), 6);
  // The damaged copy moves down the backups with the others, and is said at each opening until it has gone.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Count_cr\" in backup 1 cannot be read: it is not Base64"),
                                        HasSubstr("no backup holds a copy that can be read"),
                                        HasSubstr("\"Count_cr\" in backup 2 cannot be read")));
}

TEST_F(Saving, EveryUnreadableCopyInTheBackupsIsSaidAndARecoveryNamesTheBackupThatItTook) {
  struct Case {
    std::vector<std::string_view> DamagedIn;
    int Count;
    std::string_view Outcome;
  };
  // The main file holds 6 and backup 2 still holds the older 5. With both backups damaged the main
  // file is whole, so 6 is read and the backups are only reported. With the main file and backup 1
  // damaged, 5 comes back from backup 2.
  const Case cases[] = {
      {{"prefs.backup.db", "prefs.backup-2.db"}, 6, ""},
      {{"prefs.db", "prefs.backup.db"}, 5, "backup 2 of 2 takes its place"},
  };
  int folder = 0;
  for (const Case& c : cases) {
    // "?" already fails as Base64, while the enciphered "[1, 2]" is sound JSON that fails only
    // when it is read as a number. Both must lead to the same recovery and the same messages.
    for (const bool bDecipherable : {false, true}) {
      // A folder of its own for each round keeps the backups of earlier rounds out of the count "2
      // of 2".
      Settings.DataFolder = Folder / fmt::format("data-{}", ++folder);
      Restart();
      Persistence::SaveEncrypted("Count", 5);
      Restart();
      Persistence::SaveEncrypted("Count", 6);
      const std::string damage =
          bDecipherable ? XOREncryption::Encrypt("[1, 2]", Persistence::CryptoKey()) : std::string("?");
      for (const std::string_view file : c.DamagedIn) WriteWhileClosed("Count_cr", damage, file);
      Restart();

      const std::string name = fmt::format("{} in {}", damage, fmt::join(c.DamagedIn, " and "));
      EXPECT_EQ(Persistence::GetEncrypted("Count", 9), c.Count) << name;
      std::vector<testing::Matcher<std::string>> said;
      for (const std::string_view file : c.DamagedIn) {
        // Damage in the main file gets no line of its own; the outcome speaks for it. The lines
        // about backups come first, in the order of their age, and the outcome last.
        if (file != "prefs.db")
          said.push_back(
              HasSubstr(fmt::format("\"Count_cr\" in backup {} cannot be read", file == "prefs.backup.db" ? 1 : 2)));
      }
      if (!c.Outcome.empty()) said.push_back(HasSubstr(c.Outcome));
      EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(said)) << name;
    }
  }
}

TEST_F(Saving, WithTheCipherKeyLostEverywhereItsValuesAreKeptAndCountAsNeverSaved) {
  Persistence::SaveEncrypted("ToggleSFX", 1);
  Persistence::SaveEncrypted("Count", 5);
  const std::string toggle = Store().GetString("ToggleSFX_cr");
  Restart();
  for (const std::string_view file : {"prefs.backup.db", "prefs.db"}) WriteWhileClosed("KJ000XRMI", std::nullopt, file);
  Restart();

  // -1 was never saved, so it can only be the default. The enciphered texts cannot be read without
  // their key, but they are put aside unchanged.
  EXPECT_EQ(Persistence::GetEncrypted("ToggleSFX", -1), -1);
  EXPECT_EQ(Persistence::GetEncrypted("Count", -1), -1);
  EXPECT_EQ(Store().GetString("ToggleSFX_cr.unreadable-1"), toggle);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"KJ000XRMI\", was lost, and no backup holds it"),
                                        HasSubstr("Backup 1 has no cipher key")));
}

TEST_F(Saving, AVisitTooSoonToCountStillMendsADamagedHistogram) {
  Persistence::AddVisitedTime(Now);
  const std::string visits = Store().GetString("VisitedTime");
  WriteWhileClosed("VisitedTime", "?");
  Restart();

  // This visit has the same time as the first, so it is not counted, yet the call still puts the
  // histogram back. Equal texts show that hour 12 was not counted twice.
  Persistence::AddVisitedTime(Now);
  EXPECT_EQ(Store().GetString("VisitedTime"), visits);
  EXPECT_EQ(Store().GetString("VisitedTime.unreadable-1"), "?");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("backup 1 of 1 takes its place")));
}

TEST_F(Saving, VisitsCountHalfAnHourApartAndTheEarliestBusiestHourWins) {
  const auto visitAt = [this](std::chrono::minutes InTimeOfDay) {
    Now = host::MidnightOf(Now) + InTimeOfDay;
    Persistence::AddVisitedTime(Now);
    return Persistence::GetMostVisitedTime();
  };
  // With no visit counted the answer is hour 11. One visit each at 9 and 23 is a tie, which the
  // earlier hour wins. 23:29 is only 29 minutes after the last counted visit and is ignored; 23:30
  // is 30 minutes after it, so hour 23 leads by two to one.
  EXPECT_EQ(Persistence::GetMostVisitedTime(), 11);
  EXPECT_EQ(visitAt(9h), 9);
  EXPECT_EQ(Store().GetString("LastActiveTime"), "06/15/2030 09:00");
  EXPECT_EQ(visitAt(23h), 9);
  EXPECT_EQ(visitAt(23h + 29min), 9);
  EXPECT_EQ(visitAt(23h + 30min), 23);
}

TEST_F(Saving, AHistogramOfAnotherLengthIsKeptAndCountsOnlyTheHoursThatItHas) {
  const auto histogram = [](const std::vector<int>& InCounts) {
    return fmt::format(R"({{"visitedTimes":[{}]}})", fmt::join(InCounts, ","));
  };
  std::vector<int> longer(25);
  longer[24] = 9;
  // Hour 24 does not exist, so its 9 is kept but never wins: the single visit at index 12 makes 12
  // the busiest hour.
  std::vector<int> counted = longer;
  counted[12] = 1;

  struct Case {
    std::vector<int> Stored, Kept;
    int MostVisited;
  };
  // The visit is at 12:00. A histogram too short for it counts nothing, and so does not stamp the visit either.
  for (const Case& c : {Case{{5, 6}, {5, 6}, 1}, {{5}, {5}, 0}, {{}, {}, 0}, {longer, counted, 12}}) {
    Store().SetString("VisitedTime", histogram(c.Stored));
    // Without this the stamp of an earlier round could make the visit too soon to count.
    Store().Delete("LastActiveTime");
    Persistence::AddVisitedTime(Now);
    const std::string stored = histogram(c.Stored);
    EXPECT_EQ(Store().GetString("VisitedTime"), histogram(c.Kept)) << stored;
    EXPECT_EQ(Persistence::GetMostVisitedTime(), c.MostVisited) << stored;
    // Index 12 needs at least 13 entries. With 12 or fewer the visit is not stamped, the game
    // still counts as never played, and one warning is logged.
    EXPECT_EQ(Persistence::IsFirstTimePlaying(), c.Stored.size() <= 12) << stored;
    EXPECT_THAT(TakeWarnings(), SizeIs(c.Stored.size() <= 12 ? 1 : 0)) << stored;
  }
}

TEST_F(Saving, AFaultyHistogramStartsAfresh) {
  for (const char* stored : {R"({"visitedTimes": null})", "?"}) {
    Store().SetString("VisitedTime", stored);
    // An unreadable time of the last visit must not keep the new visit from counting.
    Store().SetString("LastActiveTime", "yesterday");
    Persistence::AddVisitedTime(Now);
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 12) << stored;
    TakeErrors();
  }
}

TEST_F(Saving, FilesOfObjectsReadBackAndStayInTheirFolder) {
  const std::filesystem::path folder = SaveLoadData::SaveFolder();
  const Item gift{"Resource", "SOFT", 5};
  EXPECT_TRUE(SaveLoadData::SaveObjectAsJSON(folder, "gift", gift));
  EXPECT_TRUE(SaveLoadData::SaveBytes(folder, "notes", "one\r\ntwo"));
  // The folder also holds "notes", which is no object. It is left out of the result without an
  // error, as the single error at the end of the test shows.
  EXPECT_THAT(SaveLoadData::LoadAllObjects<Item>(folder), ElementsAre(gift));
  EXPECT_THAT(SaveLoadData::ReadLines(folder, "notes"), ElementsAre("one", "two"));

  // A name that leads out of the folder is refused with false and one error, which keeps the
  // store's own file from being overwritten.
  EXPECT_FALSE(SaveLoadData::SaveBytes(folder, "../prefs.db", ""));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
