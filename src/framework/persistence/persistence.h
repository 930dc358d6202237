#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/core/calendar.h"
#include "host/core/json.h"

/// The gateway to the key-value store: enciphered values of any type that JSON can hold, and a few plain ones.
namespace Persistence {

inline constexpr std::string_view DTFormat = "MM/dd/yyyy HH:mm";
inline constexpr std::string_view DTFormatSec = "MM/dd/yyyy HH:mm:ss";

namespace detail {
std::optional<std::string> LoadJson(std::string_view InKey);
void SaveJson(std::string_view InKey, std::string_view InJson);
void LogUnreadable(std::string_view InKey, std::string_view InProblem);
}  // namespace detail

/// A value that cannot be read is logged, gives the default and stays in the store. To tell "never saved" from a value,
/// ask for a `std::optional<T>`.
template <class T>
T GetEncrypted(std::string_view InKey, T InDefaultValue = {}) {
  const std::optional<std::string> json = detail::LoadJson(InKey);
  if (!json) return InDefaultValue;

  host::Parsed<T> parsed = host::FromJson<T>(*json);
  if (parsed.Value) return std::move(*parsed.Value);
  detail::LogUnreadable(InKey, parsed.Error);
  return InDefaultValue;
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
