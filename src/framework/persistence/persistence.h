#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/calendar.h"
#include "host/core/json.h"
#include "host/services/store_file.h"

/// The gateway to the key-value store: enciphered values of any type that JSON can hold, and a few plain ones.
namespace Persistence {

inline constexpr std::string_view DTFormat = "MM/dd/yyyy HH:mm";
inline constexpr std::string_view DTFormatSec = "MM/dd/yyyy HH:mm:ss";

/// For a saved value that its reader cannot make sense of. Keeps it under a key of its own, so that nothing can write
/// over it unread, then offers the backups to InTakeCopy, the newest first, until it takes one. Logs what became of it,
/// and gives the generation of the backup that it took.
std::optional<int> RecoverFromBackups(std::string_view InStoreKey, std::string_view InProblem,
                                      const std::function<bool(const host::StoreValues& InBackup)>& InTakeCopy);

/// One of several saved values that pay into one another, and what its reader finds wrong with a JSON text of it:
/// nothing when it can read it.
struct TiedValue {
  std::string Key;
  std::function<std::string(std::string_view InJson)> ProblemReading;
};

/// Values that pay into one another, such as a profile and a reward road that pays into it, must come from one moment,
/// or a reward is paid twice or lost. When any of them cannot be read from the store, or the first is gone while
/// another is there, all are taken from the newest backup in which every one can be read. With no such backup the first
/// keeps its newest readable copy, and the others start anew. Whatever is written over is kept under a key of its own
/// first. Call it before any of them is read; it acts once for each opening of the store.
void RecoverTogether(const std::vector<TiedValue>& InValues);

namespace detail {

/// What lies under a key: nothing, the JSON of a value, or a problem.
struct SavedJson {
  /// The key itself for the plain form of an earlier save, else the enciphered key.
  std::string StoreKey;
  std::optional<std::string> Json;
  std::string Problem;

  bool IsAbsent() const { return !Json && Problem.empty(); }
};

SavedJson LoadJson(std::string_view InKey);

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

/// Nothing is saved as null, so a null where an optional value is asked for is damage, not a value never saved.
template <class T>
host::Parsed<T> ReadValue(std::string_view InJson) {
  host::Parsed<T> parsed = host::FromJson<T>(InJson);
  if constexpr (IsOptional<T>) {
    if (parsed.Value && !*parsed.Value) return {std::nullopt, "it is null"};
  }
  return parsed;
}

/// The JSON of the key's value in a backup, deciphered with that backup's own cipher key.
std::optional<std::string> JsonIn(const host::StoreValues& InBackup, std::string_view InKey);
void SaveJson(std::string_view InKey, std::string_view InJson);

/// Logs, once for each opening of the store, each backup whose copy of the key cannot be read by InProblemReading.
void ReportUnreadableCopies(std::string_view InKey,
                            const std::function<std::string(std::string_view InJson)>& InProblemReading);

template <class T>
std::string ProblemReading(std::string_view InJson) {
  return ReadValue<T>(InJson).Error;
}

}  // namespace detail

/// A value that cannot be read is kept and logged, and the newest copy in the backups that can be read takes its place.
/// With none, the default comes back. To tell "never saved" from a value, ask for a `std::optional<T>`.
template <class T>
T GetEncrypted(std::string_view InKey, T InDefaultValue = {}) {
  detail::ReportUnreadableCopies(InKey, detail::ProblemReading<T>);
  detail::SavedJson saved = detail::LoadJson(InKey);
  if (saved.IsAbsent()) return InDefaultValue;
  if (saved.Json) {
    host::Parsed<T> parsed = detail::ReadValue<T>(*saved.Json);
    if (parsed.Value) return std::move(*parsed.Value);
    saved.Problem = std::move(parsed.Error);
  }

  std::optional<T> recovered;
  RecoverFromBackups(saved.StoreKey, saved.Problem, [&](const host::StoreValues& InBackup) {
    const std::optional<std::string> json = detail::JsonIn(InBackup, InKey);
    if (json) recovered = detail::ReadValue<T>(*json).Value;
    if (recovered) detail::SaveJson(InKey, *json);
    return recovered.has_value();
  });
  return recovered ? std::move(*recovered) : std::move(InDefaultValue);
}

template <class T>
void SaveEncrypted(std::string_view InKey, const T& InData) {
  detail::SaveJson(InKey, host::ToJson(InData));
}

/// This install's own key. Its first use makes and stores it.
std::string CryptoKey();

/// Counts a visit in the hour of a local time, unless the last counted one is less than 30 minutes ago.
void AddVisitedTime(host::DateTime InTime);
/// The hour with the most visits, the earliest of equals; 11 before any visit.
int GetMostVisitedTime();
bool IsFirstTimePlaying();
/// Local, to the minute.
host::DateTime GetLastActiveTime();
void SetLastActiveTime();

/// `host::NoDateTime` for a text that is empty or does not parse.
host::DateTime GetTimeFromPersist(std::string_view InDateTimeString, bool bSaveSeconds = false);
host::DateTime GetTimeFromPersistByKey(std::string_view InKey, bool bSaveSeconds = false);
void SaveTimeToPersist(std::string_view InKey, host::DateTime InTime, bool bSaveSeconds = false);

/// A whole number that is kept plain under its key.
struct PlainInt {
  std::string_view Key;
  int Default = 0;

  int Get() const;
  void Set(int InValue) const;
};

/// A `Constants::Lang`.
extern const PlainInt Lang;
extern const PlainInt Vibration;
extern const PlainInt Sounds;
extern const PlainInt BGMusic;

bool IsHasSavedLang();

}  // namespace Persistence
