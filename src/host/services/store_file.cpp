/*
 * Keeps typed values in one SQLite table: Load reads the table whole into a map, and Write saves
 * chosen keys from such a map. Load or Create opens the connection that Write then uses. Codes
 * from opening, stepping and executing pass through Note, which copies SQLite's message, so
 * LastError can still give it after the connection is closed.
 */
#include "host/services/store_file.h"

#include <sqlite3.h>

#include <algorithm>

namespace host {
namespace {

/// A prepared statement, finalised at the end of its scope.
class Statement {
 public:
  Statement(sqlite3* InDatabase, const char* InSql)
      : Prepared(sqlite3_prepare_v2(InDatabase, InSql, -1, &Handle, nullptr)) {}
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(Handle); }

  // A statement that failed to prepare reports it here, so callers have one code to check.
  int Step() { return Prepared == SQLITE_OK ? sqlite3_step(Handle) : Prepared; }

  void Bind(int InIndex, int InValue) { sqlite3_bind_int(Handle, InIndex, InValue); }
  void Bind(int InIndex, float InValue) { sqlite3_bind_double(Handle, InIndex, InValue); }
  void Bind(int InIndex, const std::string& InValue) {
    // SQLITE_STATIC makes SQLite read the text in place, so it must outlive the last step. The
    // strings that WriteKey binds belong to its arguments, which do.
    sqlite3_bind_text64(Handle, InIndex, InValue.data(), InValue.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  bool IsNull(int InColumn) const { return sqlite3_column_type(Handle, InColumn) == SQLITE_NULL; }

  std::string Text(int InColumn) const {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(Handle, InColumn));
    return text ? std::string(text, sqlite3_column_bytes(Handle, InColumn)) : std::string();
  }

  StoreValue Value(int InColumn) const {
    switch (sqlite3_column_type(Handle, InColumn)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(Handle, InColumn);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(Handle, InColumn));
      default:
        return Text(InColumn);
    }
  }

 private:
  // Must stay declared before Prepared: in the other order this null would overwrite the handle
  // that the prepare call stored.
  sqlite3_stmt* Handle = nullptr;
  int Prepared;
};

/// SQLITE_ERROR is what a database without our table answers.
bool MeansDamage(int InCode) { return InCode == SQLITE_CORRUPT || InCode == SQLITE_NOTADB || InCode == SQLITE_ERROR; }

}  // namespace

void StoreFile::Closer::operator()(sqlite3* InDatabase) const { sqlite3_close(InDatabase); }

StoreFile::EResult StoreFile::Load(const std::filesystem::path& InPath, StoreValues& OutValues) {
  // SQLite would take an empty file for a new database, and delete the log that lies beside it.
  if (std::error_code error; std::filesystem::file_size(InPath, error) == 0) {
    Error = "the file is empty";
    return EResult::Damaged;
  }

  int code = SQLITE_OK;
  // A full disk has no room for the log's shared index. Under an exclusive lock that index stays in memory.
  for (const char* locking : {"PRAGMA locking_mode=NORMAL", "PRAGMA locking_mode=EXCLUSIVE"}) {
    code = Open(InPath, SQLITE_OPEN_READWRITE);
    if (code != SQLITE_OK) break;
    // Closing the last connection would fold the write-ahead log into the file and delete it. That
    // stays off until Read has found the content sound, so a damaged file keeps its log.
    sqlite3_db_config(Database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    code = Execute(locking);
    if (code == SQLITE_OK) code = Read(OutValues);
    if (code != SQLITE_IOERR && code != SQLITE_FULL) break;
  }

  if (code != SQLITE_OK) {
    // Read may have added some rows before it failed. Store::OpenFiles looks to the backups when
    // the map is empty.
    OutValues.clear();
    Close();
    return MeansDamage(code) ? EResult::Damaged : EResult::Unavailable;
  }
  sqlite3_db_config(Database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return EResult::Sound;
}

bool StoreFile::Create(const std::filesystem::path& InPath) {
  // Without IF NOT EXISTS this fails on a file that already has the table, so an existing store is
  // not taken for a new one.
  if (Open(InPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) == SQLITE_OK &&
      Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)") == SQLITE_OK) {
    return true;
  }
  Close();
  return false;
}

bool StoreFile::UseWriteAheadLog() {
  // SQLite may open a write-protected file read-only and still report success.
  if (sqlite3_db_readonly(Database.get(), "main") == 1) {
    Error = "the file is read-only";
    return false;
  }
  return Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL") == SQLITE_OK;
}

bool StoreFile::Write(const StoreValues& InValues, const StoreKeys& InKeys) {
  const auto writeKey = [&](const std::string& InKey) { return WriteKey(InValues, InKey) == SQLITE_DONE; };
  if (Execute("BEGIN IMMEDIATE") == SQLITE_OK && std::ranges::all_of(InKeys, writeKey) &&
      Execute("COMMIT") == SQLITE_OK) {
    return true;
  }
  // Sent past Execute, so that its own failure, as when BEGIN did not succeed, cannot replace the
  // error worth reporting. A transaction left open would make the next BEGIN fail.
  sqlite3_exec(Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

int StoreFile::Open(const std::filesystem::path& InPath, int InFlags) {
  Close();
  sqlite3* database = nullptr;
  const int code = sqlite3_open_v2(InPath.c_str(), &database, InFlags, nullptr);
  // SQLite usually hands out a handle even when opening fails. Note needs it for the message, and
  // it has to be closed.
  Database.reset(database);
  return Note(code);
}

int StoreFile::Read(StoreValues& OutValues) {
  Statement check(Database.get(), "PRAGMA integrity_check(1)");
  if (const int code = Note(check.Step()); code != SQLITE_ROW) return code;
  if (check.Text(0) != "ok") {
    Error = "the file is malformed";
    return SQLITE_CORRUPT;
  }

  Statement rows(Database.get(), "SELECT key, value FROM prefs");
  int code = SQLITE_OK;
  while ((code = Note(rows.Step())) == SQLITE_ROW) {
    // SQLite stores a NaN as null, so such a key is absent after a reload.
    if (!rows.IsNull(1)) OutValues.insert_or_assign(rows.Text(0), rows.Value(1));
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

// A key missing from the map is deleted from the table, which is how Store::Delete reaches the
// disk. Success is SQLITE_DONE, not SQLITE_OK.
int StoreFile::WriteKey(const StoreValues& InValues, const std::string& InKey) {
  const auto entry = InValues.find(InKey);
  const bool bKept = entry != InValues.end();
  Statement statement(Database.get(), bKept ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"
                                            : "DELETE FROM prefs WHERE key = ?1");
  statement.Bind(1, InKey);
  if (bKept) std::visit([&](const auto& InValue) { statement.Bind(2, InValue); }, entry->second);
  return Note(statement.Step());
}

int StoreFile::Execute(const char* InSql) {
  return Note(sqlite3_exec(Database.get(), InSql, nullptr, nullptr, nullptr));
}

int StoreFile::Note(int InCode) {
  if (InCode != SQLITE_OK && InCode != SQLITE_ROW && InCode != SQLITE_DONE) Error = sqlite3_errmsg(Database.get());
  return InCode;
}

}  // namespace host
