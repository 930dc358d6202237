#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/system.h"
#include "host/services/folder_lock.h"
#include "host/services/store_file.h"

namespace host {

/// A backup's values, and which generation it is: 1 the newest.
struct StoreBackup {
  int Generation = 1;
  StoreValues Values;

  bool operator==(const StoreBackup&) const = default;
};

/// The player's saved values, by key. Reads come from memory, and a frame's writes reach the disk whole or not at all.
/// Until it is opened on a folder it lives in memory alone.
class Store : public EngineSystem<Store> {
 public:
  static constexpr std::string_view FileName = "prefs.db";
  /// The newest backup. The older ones are "prefs.backup-2.db" and so on.
  static constexpr std::string_view BackupName = "prefs.backup.db";
  static constexpr int BackupGenerations = 3;

  /// A key that is absent, or holds a value of another type, gives the default.
  int GetInt(std::string_view InKey, int InDefault = 0) const;
  float GetFloat(std::string_view InKey, float InDefault = 0) const;
  std::string GetString(std::string_view InKey, std::string_view InDefault = {}) const;
  bool Has(std::string_view InKey) const { return Values.contains(InKey); }
  /// Null when the key is absent.
  const StoreValue* Find(std::string_view InKey) const;
  const StoreValues& All() const { return Values; }

  void SetInt(std::string_view InKey, int InValue) { Set(InKey, InValue); }
  void SetFloat(std::string_view InKey, float InValue) { Set(InKey, InValue); }
  void SetString(std::string_view InKey, std::string_view InValue) { Set(InKey, std::string(InValue)); }
  void Delete(std::string_view InKey);

  /// For a value that its reader cannot make sense of: copies it under a key of its own, "<key>.unreadable-<n>", so
  /// that nothing can write over it unread, and gives that key. A value that is written over by one of another type is
  /// kept so too, with an error logged.
  std::string KeepUnreadable(std::string_view InKey);
  /// What the backups hold, the newest first. Those that cannot be read are left out, so a generation may be missing.
  const std::vector<StoreBackup>& Backups() const { return BackupsFound; }

  /// Which opening of a store this is, counted over the whole process, so that a reader can check what a store holds
  /// once each time one is opened.
  std::uint64_t Opening() const { return OpeningNumber; }

  /// Why the data folder cannot be used, in one line for the player: it cannot be written, or another game has it.
  /// A program prints this and exits.
  const std::optional<std::string>& OpenFailure() const { return Failure; }

  // What the engine calls

  /// A store that is damaged, emptied or gone is replaced by its newest backup that can be read; what is left of it is
  /// moved aside.
  void Open(const std::filesystem::path& InFolder);
  /// Commits, but after a failure waits a while before it tries again.
  void EndFrame();
  /// Commits now, and renews the backups: the game calls it when it goes to the background, when it quits and when a
  /// run is over. A start that the content ended renews none.
  void Flush();

 private:
  void Set(std::string_view InKey, StoreValue InValue);
  std::optional<std::string> OpenFiles();
  /// Reads every backup. One that is damaged is logged and moved aside, so that it is never renewed into a later
  /// generation. Gives the first that cannot be read just now, if any.
  std::optional<int> ReadBackups();
  std::filesystem::path BackupPath(int InGeneration) const;
  void Commit();
  void BackUp();

  StoreValues Values;
  StoreKeys Unsaved;
  std::vector<StoreBackup> BackupsFound;
  std::uint64_t OpeningNumber = ++Openings;
  static inline std::uint64_t Openings = 0;

  std::filesystem::path Folder;
  FolderLock Lock;
  StoreFile File;
  std::optional<std::string> Failure;
  bool bBackupStale = true;
  bool bWritesFailing = false;
  int FramesToRetry = 0;
};

}  // namespace host
