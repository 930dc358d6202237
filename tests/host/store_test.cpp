/*
 * Tests that values saved through Store outlive crashes, damaged files, a full disk and a second
 * game on the same folder. A test writes through Store::Get() and lets a frame, a close or a move
 * to the background commit the writes. It then harms the files, opens them again and compares what
 * comes back. The live files are harmed after Engine.reset(), when the store is closed, while a
 * crash is played out on a copy of the folder. TakeErrors and TakeWarnings hand over what was
 * reported, so an unexpected message fails a test too.
 */
#include "host/services/store.h"

#include <fstream>

#include "support/full_disk.h"
#include "support/host_test.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class SavedValues : public HostTest {
 protected:
  fs::path LiveFile() const { return Settings.DataFolder / Store::FileName; }

  /// The data folder as a crash at this moment would leave it.
  fs::path CopyOfFolder() {
    // The counter gives each copy a new folder, crash1, crash2 and so on, since fs::copy fails on
    // files that already exist.
    const fs::path copy = Folder / fmt::format("crash{}", ++Copies);
    fs::copy(Settings.DataFolder, copy);
    return copy;
  }

  static std::pair<int, int> CoinsAndLevelIn(const fs::path& InFolder) {
    // A separate Store opens the folder as a new start would, with recovery from the log or a
    // backup. The running game's own folder cannot be read this way, because a second store on it
    // is turned away.
    Store store;
    store.Open(InFolder);
    return {store.GetInt("coins"), store.GetInt("level")};
  }

  // Sets both values in the same frame without committing them. A frame saved by halves would then
  // show as a mixed pair, such as 40 and 1.
  static void Save(int InCoins, int InLevel) {
    Store::Get().SetInt("coins", InCoins);
    Store::Get().SetInt("level", InLevel);
  }

  int Copies = 0;
};

TEST_F(SavedValues, KeepTheirTypesAcrossGames) {
  // The length is given because the text holds a zero byte, where a plain literal would end: 22
  // characters, the zero and two UTF-8 bytes for the last letter make 25.
  const std::string text("');DROP TABLE prefs;--\0ё", 25);
  Store::Get().SetInt("int", -7);
  Store::Get().SetFloat("float", 1);
  Store::Get().SetString("digits", "12");
  Store::Get().SetString(text, text);
  Store::Get().SetInt("gone", 1);
  Step();
  Store::Get().Delete("gone");
  Restart();

  const Store& store = Store::Get();
  EXPECT_EQ(store.GetInt("int"), -7);
  EXPECT_EQ(store.GetFloat("float"), 1);
  EXPECT_EQ(store.GetString("digits"), "12");
  // A text of digits is not converted to a number, so the read falls back to 5.
  EXPECT_EQ(store.GetInt("digits", 5), 5);
  EXPECT_EQ(store.GetString(text), text);
  EXPECT_FALSE(store.Has("gone"));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(SavedValues, AFramesWritesAreSavedWholeOrNotAtAll) {
  Save(100, 1);
  Step();
  Store::Get().SetInt("coins", 40);
  Store::Get().SetString("filler", std::string(20000, 'x'));  // So that the frame spans several pages.
  Store::Get().SetInt("level", 2);
  EXPECT_EQ(CoinsAndLevelIn(CopyOfFolder()), std::pair(100, 1));

  Step();
  EXPECT_EQ(CoinsAndLevelIn(CopyOfFolder()), std::pair(40, 2));

  const fs::path torn = CopyOfFolder();
  const fs::path log = torn / "prefs.db-wal";
  // The cut damages the end of the write-ahead log, where the newest commit finishes. Recovery
  // drops that whole commit, so the pair goes back to 100 and 1.
  fs::resize_file(log, fs::file_size(log) - 100);
  EXPECT_EQ(CoinsAndLevelIn(torn), std::pair(100, 1));
}

TEST_F(SavedValues, TheBackupReplacesAFileThatIsDamagedAndThatFileIsKept) {
  // The overwritten page goes through a stream opened for reading and writing, because one opened
  // for writing alone would empty the file first.
  const std::pair<std::string, std::function<void()>> damages[] = {
      {"emptied", [this] { fs::resize_file(LiveFile(), 0); }},
      {"truncated", [this] { fs::resize_file(LiveFile(), fs::file_size(LiveFile()) / 2); }},
      {"not a database", [this] { std::ofstream(LiveFile()) << std::string(9000, '?'); }},
      {"a page overwritten",
       [this] { std::fstream(LiveFile(), std::ios::in | std::ios::out).seekp(4096) << std::string(64, '?'); }},
      {"without its rows", [this] { fs::remove(LiveFile()), StoreFile().Create(LiveFile()); }},
      {"a folder", [this] { fs::remove(LiveFile()), fs::create_directory(LiveFile()); }},
  };
  int count = 0;
  for (const auto& [name, damage] : damages) {
    // The close below puts this round's level into backup 1. The folder is kept between rounds, so
    // count also numbers the file set aside: round three leaves damaged-3.
    Save(100, ++count);
    Engine.reset();
    damage();
    Restart();

    EXPECT_EQ(Store::Get().OpenFailure(), std::nullopt) << name;
    EXPECT_EQ(Store::Get().GetInt("level"), count) << name;
    // The copy shows that the values are back on disk and not just in memory. If it needed its
    // backup again, a second error would fail the check below.
    EXPECT_EQ(CoinsAndLevelIn(CopyOfFolder()), std::pair(100, count)) << name;
    EXPECT_TRUE(fs::exists(fmt::format("{}.damaged-{}", LiveFile().string(), count))) << name;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("backup 1 takes its place"))) << name;
  }
}

TEST_F(SavedValues, GoingToTheBackgroundCommitsAndRenewsTheBackup) {
  Save(100, 1);
  Engine->SetInBackground(true);
  EXPECT_EQ(CoinsAndLevelIn(CopyOfFolder()), std::pair(100, 1));

  const fs::path lost = CopyOfFolder();
  fs::remove(lost / Store::FileName);
  EXPECT_EQ(CoinsAndLevelIn(lost), std::pair(100, 1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("backup 1 takes its place")));
}

TEST_F(SavedValues, TheBackupsKeepThreeClosesAndOpeningLeavesThemAsTheyWere) {
  // Four closes save levels 1 to 4 with coins 99 to 96. Three backups are kept, newest first, so
  // level 1 drops out.
  for (int close = 1; close <= 4; ++close) {
    Save(100 - close, close);
    Restart();
  }
  WriteWhileClosed("coins", "damaged");
  Restart();

  std::vector<int> levels;
  for (const StoreBackup& backup : Store::Get().Backups()) levels.push_back(std::get<int>(backup.Values.at("level")));
  EXPECT_THAT(levels, ElementsAre(4, 3, 2));
  EXPECT_EQ(std::get<int>(Store::Get().Backups().front().Values.at("coins")), 96);
}

TEST_F(SavedValues, ABackupThatIsAFolderIsMovedAsideAndTheNextTakesItsPlace) {
  Save(100, 1);
  Restart();
  Save(90, 2);
  // The two closes leave level 2 in backup 1 and level 1 in backup 2, so level 1 is what remains
  // once backup 1 is gone.
  Engine.reset();
  fs::remove(LiveFile());
  fs::remove(Settings.DataFolder / Store::BackupName);
  fs::create_directory(Settings.DataFolder / Store::BackupName);
  Restart();

  EXPECT_EQ(Store::Get().OpenFailure(), std::nullopt);
  EXPECT_EQ(Store::Get().GetInt("level"), 1);
  EXPECT_TRUE(fs::is_directory(Settings.DataFolder / "prefs.backup.db.damaged-1"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.backup.db is a folder, not a store. It is moved aside"),
                                        HasSubstr("backup 2 takes its place")));
}

TEST_F(SavedValues, ABackupThatCannotBeOpenedIsSaidByItsGenerationAndMovedAsideNeverToMoveDown) {
  const auto backupPath = [this](int InGeneration) {
    return Settings.DataFolder /
           (InGeneration == 1 ? std::string(Store::BackupName) : fmt::format("prefs.backup-{}.db", InGeneration));
  };
  struct Case {
    std::vector<int> Overwritten;
    bool bStoreDamaged;
    int Level;
    std::vector<int> Left;
  };
  // The closes leave levels 4, 3 and 2 in backups 1 to 3. An intact store gives level 4 whatever
  // happens to the backups. With the store and backup 1 both damaged, backup 2 gives level 3.
  const Case cases[] = {{{1}, false, 4, {2, 3}}, {{1, 2, 3}, false, 4, {}}, {{1}, true, 3, {2, 3}}};
  int folder = 0;
  for (const Case& c : cases) {
    const std::string name =
        fmt::format("backups {}{}", fmt::join(c.Overwritten, ", "), c.bStoreDamaged ? " and the store" : "");
    // A new folder for each case lets the numbering of damaged files start at 1 again. It must be
    // set before Restart opens the store.
    Settings.DataFolder = Folder / fmt::format("data-{}", ++folder);
    Restart();
    for (int close = 1; close <= 4; ++close) {
      Save(100 - close, close);
      Restart();
    }
    Engine.reset();
    for (const int generation : c.Overwritten) std::ofstream(backupPath(generation)) << std::string(5000, '\x9c');
    if (c.bStoreDamaged) std::ofstream(LiveFile()) << "??";
    Restart();

    EXPECT_EQ(Store::Get().GetInt("level"), c.Level) << name;
    std::vector<int> left;
    for (const StoreBackup& backup : Store::Get().Backups()) left.push_back(backup.Generation);
    EXPECT_EQ(left, c.Left) << name;
    std::vector<testing::Matcher<std::string>> said;
    for (const int generation : c.Overwritten)
      said.push_back(HasSubstr(fmt::format("backup {} cannot be opened as a store. It is moved aside", generation)));
    if (c.bStoreDamaged) said.push_back(HasSubstr("backup 2 takes its place"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(said)) << name;
    for (const int generation : c.Overwritten)
      EXPECT_TRUE(fs::exists(backupPath(generation).string() + ".damaged-1")) << name;
  }

  // The next renewal fills the generation that was moved aside, and the older ones stay.
  Settings.DataFolder = Folder / "data-1";
  // The first restart opens data-1 and the second closes and reopens it, so the backups are read
  // after at least one renewal.
  Restart();
  Restart();
  std::vector<int> levels;
  for (const StoreBackup& backup : Store::Get().Backups()) levels.push_back(std::get<int>(backup.Values.at("level")));
  EXPECT_THAT(levels, ElementsAre(4, 3, 2));
}

TEST_F(SavedValues, AValueWrittenOverByOneOfAnotherTypeIsKept) {
  Save(100, 1);
  Store::Get().SetString("coins", "a hundred");
  // Text over text is a plain overwrite, so "a hundred" is not kept. The two changes of type, from
  // 100 and to 3, each set the old value aside under a numbered key.
  Store::Get().SetString("coins", "two hundred");
  Store::Get().SetInt("coins", 3);
  Restart();
  EXPECT_EQ(Store::Get().GetInt("coins.unreadable-1"), 100);
  EXPECT_EQ(Store::Get().GetString("coins.unreadable-2"), "two hundred");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"coins\" holds a whole number where a text is written"),
                                        HasSubstr("\"coins\" holds a text where a whole number is written")));
}

TEST_F(SavedValues, WithBothFilesDamagedTheGameStartsAfreshAndKeepsThem) {
  Save(100, 1);
  Engine.reset();
  for (const std::string_view name : {Store::FileName, Store::BackupName})
    std::ofstream(Settings.DataFolder / name) << "??";
  Restart();

  EXPECT_FALSE(Store::Get().Has("coins"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.backup.db is damaged: backup 1 cannot be opened as a store"),
                                        HasSubstr("there is no backup to take its place")));
  EXPECT_TRUE(fs::exists(Settings.DataFolder / "prefs.db.damaged-1"));
  EXPECT_TRUE(fs::exists(Settings.DataFolder / "prefs.backup.db.damaged-1"));
  Save(5, 1);
  Restart();
  EXPECT_EQ(Store::Get().GetInt("coins"), 5);
}

TEST_F(SavedValues, OnAFullDiskTheGameGoesOnAndSavesOnceThereIsRoom) {
  Save(100, 1);
  for (const bool bFullFromTheStart : {false, true}) {
    // The level is read while the store is still open. The rounds save 90 coins at level 2 and 80
    // at level 3, which is 110 - 10 * level.
    const int level = Store::Get().GetInt("level") + 1;
    Restart();
    {
      if (bFullFromTheStart) Engine.reset();
      const FullDisk full;
      if (bFullFromTheStart) Restart();
      Save(Store::Get().GetInt("coins") - 10, level);
      // Three seconds of failed saving must report one error, not one a frame.
      Advance(3);
    }
    EXPECT_EQ(Store::Get().OpenFailure(), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
    Advance(1);
    EXPECT_EQ(CoinsAndLevelIn(CopyOfFolder()), std::pair(110 - 10 * level, level));
  }
}

TEST_F(SavedValues, ASecondGameOnTheFolderIsTurnedAwayAndChangesNothing) {
  Save(100, 1);
  Step();
  {
    // The inner scope closes this store before the folder is read, so its write, its flush and its
    // close must all leave the file alone.
    Store second;
    second.Open(Settings.DataFolder);
    EXPECT_THAT(second.OpenFailure(), Optional(HasSubstr("already running")));
    second.SetInt("coins", 0);
    second.Flush();
  }
  EXPECT_EQ(CoinsAndLevelIn(CopyOfFolder()), std::pair(100, 1));
}

TEST_F(SavedValues, WithoutAFolderToWriteTheyLiveInMemory) {
  std::ofstream(Folder / "file") << "in the way";
  // A folder cannot be made below a regular file, so opening fails. An empty path, further down,
  // means memory alone and is no failure.
  Settings.DataFolder = Folder / "file" / "data";
  Restart();
  EXPECT_THAT(Store::Get().OpenFailure(), Optional(HasSubstr("file/data cannot be written")));

  Settings.DataFolder.clear();
  Restart();
  Save(100, 1);
  Step();
  EXPECT_EQ(Store::Get().OpenFailure(), std::nullopt);
  EXPECT_EQ(Store::Get().GetInt("coins"), 100);
}

}  // namespace
}  // namespace host
