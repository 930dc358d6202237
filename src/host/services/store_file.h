#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace host {

using StoreValue = std::variant<int, float, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;
using StoreKeys = std::set<std::string, std::less<>>;

/// One database file of the store: the live one or its backup.
class StoreFile {
 public:
  enum class EResult {
    Sound,
    Damaged,     ///< What the file holds is not a whole store.
    Unavailable  ///< The file may be sound, but the system does not let us at it.
  };

  /// Opens a file that exists, checks it and reads all of it. A damaged file is left exactly as it was found.
  EResult Load(const std::filesystem::path& InPath, StoreValues& OutValues);
  /// Makes a file that holds an empty store.
  bool Create(const std::filesystem::path& InPath);
  bool UseWriteAheadLog();
  /// Saves the keys in one transaction. Those that `InValues` lacks are deleted.
  bool Write(const StoreValues& InValues, const StoreKeys& InKeys);
  void Close() { Database.reset(); }

  bool IsOpen() const { return Database != nullptr; }
  /// Why the last operation failed.
  const std::string& LastError() const { return Error; }

 private:
  struct Closer {
    void operator()(sqlite3* InDatabase) const;
  };

  int Open(const std::filesystem::path& InPath, int InFlags);
  int Read(StoreValues& OutValues);
  int WriteKey(const StoreValues& InValues, const std::string& InKey);
  int Execute(const char* InSql);
  /// Passes a result code on, and keeps the message of a failure.
  int Note(int InCode);

  std::unique_ptr<sqlite3, Closer> Database;
  std::string Error;
};

}  // namespace host
