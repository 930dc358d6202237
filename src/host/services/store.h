#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/system.h"
#include "host/services/folder_lock.h"
#include "host/services/store_file.h"

namespace host {

/// The player's saved values, by key. Reads come from memory, and a frame's writes reach the disk whole or not at all.
/// Until it is opened on a folder it lives in memory alone.
class Store : public EngineSystem<Store> {
 public:
  static constexpr std::string_view FileName = "prefs.db";
  static constexpr std::string_view BackupName = "prefs.backup.db";

  /// A key that is absent, or holds a value of another type, gives the default.
  int GetInt(std::string_view InKey, int InDefault = 0) const;
  float GetFloat(std::string_view InKey, float InDefault = 0) const;
  std::string GetString(std::string_view InKey, std::string_view InDefault = {}) const;
  bool Has(std::string_view InKey) const { return Values.contains(InKey); }

  void SetInt(std::string_view InKey, int InValue) { Set(InKey, InValue); }
  void SetFloat(std::string_view InKey, float InValue) { Set(InKey, InValue); }
  void SetString(std::string_view InKey, std::string_view InValue) { Set(InKey, std::string(InValue)); }
  void Delete(std::string_view InKey);

  /// Why the data folder cannot be used, in one line for the player: it cannot be written, or another game has it.
  /// A program prints this and exits.
  const std::optional<std::string>& OpenFailure() const { return Failure; }

  // What the engine calls

  /// A store that is damaged, emptied or gone is replaced by its backup; what is left of it is moved aside.
  void Open(const std::filesystem::path& InFolder);
  /// Commits, but after a failure waits a while before it tries again.
  void EndFrame();
  /// Commits now, and renews the backup.
  void Flush();

 private:
  void Set(std::string_view InKey, StoreValue InValue);
  std::optional<std::string> OpenFiles();
  /// False when there is a backup that cannot be read just now.
  bool LoadBackup(StoreValues& OutValues) const;
  void Commit();
  void BackUp();

  StoreValues Values;
  StoreKeys Unsaved;

  std::filesystem::path Folder;
  FolderLock Lock;
  StoreFile File;
  std::optional<std::string> Failure;
  bool bBackupStale = true;
  bool bWritesFailing = false;
  int FramesToRetry = 0;
};

}  // namespace host
