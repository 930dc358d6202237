#include "host/services/store.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "host/core/log.h"
#include "host/scene/assets.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr int FramesBetweenRetries = 50;

/// The endings of a database's own name and of the files that SQLite keeps beside it.
constexpr const char* FileEndings[] = {"", "-wal", "-shm", "-journal"};

bool Exists(const fs::path& InPath) {
  std::error_code error;
  return fs::exists(InPath, error);
}

bool IsFolder(const fs::path& InPath) {
  std::error_code error;
  return fs::is_directory(InPath, error);
}

bool AnyFileExists(const std::string& InDatabase) {
  return std::ranges::any_of(FileEndings, [&](const char* InEnding) { return Exists(InDatabase + InEnding); });
}

void RemoveDatabase(const std::string& InDatabase) {
  std::error_code error;
  for (const char* ending : FileEndings) fs::remove(InDatabase + ending, error);
}

/// Gives a database and its log a name that no earlier one has.
void MoveAside(const std::string& InDatabase) {
  std::string aside;
  for (int number = 1; aside.empty() || AnyFileExists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", InDatabase, number);
  }
  std::error_code error;
  for (const char* ending : FileEndings) fs::rename(InDatabase + ending, aside + ending, error);
}

StoreKeys KeysOf(const StoreValues& InValues) {
  StoreKeys keys;
  for (const auto& entry : InValues) keys.insert(entry.first);
  return keys;
}

template <class T>
const T* FindOfType(const StoreValues& InValues, std::string_view InKey) {
  const auto entry = InValues.find(InKey);
  return entry == InValues.end() ? nullptr : std::get_if<T>(&entry->second);
}

std::string_view KindOf(const StoreValue& InValue) {
  constexpr std::string_view kinds[] = {"a whole number", "a number", "a text"};
  return kinds[InValue.index()];
}

}  // namespace

int Store::GetInt(std::string_view InKey, int InDefault) const {
  const int* value = FindOfType<int>(Values, InKey);
  return value ? *value : InDefault;
}

float Store::GetFloat(std::string_view InKey, float InDefault) const {
  const float* value = FindOfType<float>(Values, InKey);
  return value ? *value : InDefault;
}

std::string Store::GetString(std::string_view InKey, std::string_view InDefault) const {
  const std::string* value = FindOfType<std::string>(Values, InKey);
  return value ? *value : std::string(InDefault);
}

const StoreValue* Store::Find(std::string_view InKey) const {
  const auto entry = Values.find(InKey);
  return entry == Values.end() ? nullptr : &entry->second;
}

void Store::Set(std::string_view InKey, StoreValue InValue) {
  const auto entry = Values.find(InKey);
  if (entry != Values.end() && entry->second == InValue) return;
  // Its reader, asking for the type that it writes, found nothing there. A reader that saw the problem kept it already.
  if (entry != Values.end() && entry->second.index() != InValue.index()) {
    const std::size_t copies = Values.size();
    const std::string copy = KeepUnreadable(InKey);
    if (Values.size() > copies) {
      LogError("The saved value \"{}\" holds {} where {} is written. It is kept under \"{}\"", InKey,
               KindOf(Values.at(copy)), KindOf(InValue), copy);
    }
  }
  Values.insert_or_assign(std::string(InKey), std::move(InValue));
  Unsaved.emplace(InKey);
  bBackupStale = true;
}

void Store::Delete(std::string_view InKey) {
  const auto entry = Values.find(InKey);
  if (entry == Values.end()) return;
  Unsaved.emplace(InKey);
  Values.erase(entry);
  bBackupStale = true;
}

std::string Store::KeepUnreadable(std::string_view InKey) {
  const StoreValue* value = Find(InKey);
  if (!value) return {};

  std::string copy;
  for (int number = 1; copy.empty() || Has(copy); ++number) {
    copy = fmt::format("{}.unreadable-{}", InKey, number);
    if (const StoreValue* kept = Find(copy); kept && *kept == *value) break;
  }
  Set(copy, StoreValue(*value));
  return copy;
}

std::optional<int> Store::ReadBackups() {
  BackupsFound.clear();
  std::optional<int> unavailable;
  for (int generation = 1; !Folder.empty() && generation <= BackupGenerations; ++generation) {
    const fs::path path = BackupPath(generation);
    if (!Exists(path)) continue;

    StoreBackup backup{.Generation = generation};
    switch (StoreFile().Load(path, backup.Values)) {
      case StoreFile::EResult::Sound:
        BackupsFound.push_back(std::move(backup));
        break;
      case StoreFile::EResult::Damaged:
        LogError("{} is damaged: backup {} cannot be opened as a store. It is moved aside", path.string(), generation);
        MoveAside(path.string());
        break;
      case StoreFile::EResult::Unavailable:
        if (!unavailable) unavailable = generation;
        break;
    }
  }
  return unavailable;
}

fs::path Store::BackupPath(int InGeneration) const {
  if (InGeneration == 1) return Folder / BackupName;
  return Folder / fmt::format("{}-{}{}", fs::path(BackupName).stem().string(), InGeneration,
                              fs::path(BackupName).extension().string());
}

void Store::Open(const fs::path& InFolder) {
  if (InFolder.empty()) return;
  Folder = InFolder;
  OpeningNumber = ++Openings;
  BackupsFound.clear();

  std::optional<std::string> problem;
  switch (Lock.Take(Folder)) {
    case FolderLock::EResult::HeldByAnother:
      Failure = fmt::format("The game is already running on the data folder {}", Folder.string());
      return;
    case FolderLock::EResult::NoAccess:
      problem = std::strerror(errno);
      break;
    case FolderLock::EResult::Taken:
      problem = OpenFiles();
      break;
  }

  if (problem) {
    Failure = fmt::format("The data folder {} cannot be written: {}", Folder.string(), *problem);
    File.Close();
  }
  // The backups are not renewed here: a value damaged while the game was closed is still good in them.
  Commit();
}

std::optional<std::string> Store::OpenFiles() {
  // A folder where a backup belongs would stop the start when the backups are needed, and their renewal once it has
  // to move down a generation.
  for (int generation = 1; generation <= BackupGenerations; ++generation) {
    if (!IsFolder(BackupPath(generation))) continue;
    LogError("{} is a folder, not a store. It is moved aside", BackupPath(generation).string());
    MoveAside(BackupPath(generation));
  }

  const fs::path path = Folder / FileName;
  const StoreFile::EResult found =
      Exists(path) && !IsFolder(path) ? File.Load(path, Values) : StoreFile::EResult::Damaged;
  if (found == StoreFile::EResult::Unavailable) return File.LastError();

  // Each is read, and a damaged one said, whether or not the store needs it now.
  const std::optional<int> unavailable = ReadBackups();
  StoreValues backup;
  if (Values.empty() && !BackupsFound.empty()) backup = BackupsFound.front().Values;
  const int taken = BackupsFound.empty() ? BackupGenerations + 1 : BackupsFound.front().Generation;
  if (Values.empty() && unavailable && *unavailable < taken) return "its backup cannot be read";

  if (found == StoreFile::EResult::Damaged || !backup.empty()) {
    File.Close();
    if (AnyFileExists(path) || !backup.empty()) {
      LogError("{} is damaged or lost. What is left of it is moved aside, and {}", path.string(),
               backup.empty() ? std::string("there is no backup to take its place")
                              : fmt::format("backup {} takes its place", taken));
      MoveAside(path);
    }
    if (!File.Create(path)) return File.LastError();
    Values = std::move(backup);
    Unsaved = KeysOf(Values);
  }
  return File.UseWriteAheadLog() ? std::nullopt : std::optional(File.LastError());
}

void Store::EndFrame() {
  if (FramesToRetry > 0) {
    --FramesToRetry;
  } else {
    Commit();
  }
}

void Store::Flush() {
  Commit();
  BackUp();
}

void Store::Commit() {
  if (Unsaved.empty() || !File.IsOpen()) return;

  const bool bSaved = File.Write(Values, Unsaved);
  if (!bSaved && !bWritesFailing) {
    LogError("Cannot save to {}: {}. The game goes on and will try again", (Folder / FileName).string(),
             File.LastError());
  }
  bWritesFailing = !bSaved;
  FramesToRetry = bSaved ? 0 : FramesBetweenRetries;
  if (!bSaved) return;

  Unsaved.clear();
  // A store that was emptied on purpose must not be taken for a damaged one and filled again.
  if (Values.empty()) BackUp();
}

// It is written from memory, so damage to the live file cannot spread to it, and under another name, so that the old
// backups last until the new one is whole. Then each older one moves down a generation, and the oldest goes.
void Store::BackUp() {
  // Content that ended the start did so before the saved values were read, so none of them can be told sound yet.
  if (!bBackupStale || !File.IsOpen() || Assets::Get().StartFault()) return;
  // A game opened and closed with nothing changed would push an older generation out for a copy of the newest.
  if (!BackupsFound.empty() && BackupsFound.front().Generation == 1 && BackupsFound.front().Values == Values) {
    bBackupStale = false;
    return;
  }

  const fs::path path = BackupPath(1);
  const std::string draftPath = path.string() + ".new";
  RemoveDatabase(draftPath);

  StoreFile draft;
  const bool bWritten = draft.Create(draftPath) && draft.Write(Values, KeysOf(Values));
  draft.Close();

  // The move down ends at the first free generation, where one was moved aside, or else at the oldest, which goes.
  int lastMoved = 1;
  while (lastMoved < BackupGenerations && Exists(BackupPath(lastMoved))) ++lastMoved;
  std::error_code error;
  for (int generation = lastMoved; bWritten && generation > 1 && !error; --generation) {
    if (Exists(BackupPath(generation - 1))) fs::rename(BackupPath(generation - 1), BackupPath(generation), error);
  }
  if (bWritten && !error) fs::rename(draftPath, path, error);
  bBackupStale = !bWritten || error;
  ReadBackups();
  if (bBackupStale) {
    RemoveDatabase(draftPath);
    LogError("Cannot renew {}: {}", path.string(), bWritten ? error.message() : draft.LastError());
  }
}

}  // namespace host
