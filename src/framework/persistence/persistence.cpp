#include "framework/persistence/persistence.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "framework/core/build_settings.h"
#include "framework/core/constants.h"
#include "framework/core/saturate.h"
#include "framework/persistence/xor_encryption.h"
#include "host/core/log.h"
#include "host/core/text.h"
#include "host/services/store.h"

namespace Persistence {
namespace {

namespace Keys = Constants::UserPrefKeys;

constexpr std::size_t HoursInADay = 24;
constexpr int HourWithoutVisits = 11;
constexpr std::chrono::minutes ShortestGapBetweenVisits{30};

/// How many visits began in each hour of the day.
struct VisitedTimesWrapper {
  std::vector<int> visitedTimes = std::vector<int>(HoursInADay);

  void Describe(host::Fields& InFields) { InFields("visitedTimes", visitedTimes); }
};

host::Store& Store() { return host::Store::Get(); }

std::string EncipheredKey(std::string_view InKey) { return std::string(InKey) + "_cr"; }

std::string_view FormOf(bool bSaveSeconds) { return bSaveSeconds ? DTFormatSec : DTFormat; }

std::optional<VisitedTimesWrapper> LoadVisits() {
  return host::FromJson<VisitedTimesWrapper>(Store().GetString(Keys::VisitedTime)).Value;
}

}  // namespace

const PlainInt Lang{Keys::Lang, 0};
const PlainInt Vibration{"VibrOnOff", 0};
const PlainInt Sounds{"SFXOnOff", 1};
const PlainInt BGMusic{"BGMusicOnOff", 1};

std::optional<std::string> detail::LoadJson(std::string_view InKey) {
  // A save from before the cipher has the JSON under the key itself.
  if (std::string plain = Store().GetString(InKey); !plain.empty()) return plain;

  const std::string enciphered = Store().GetString(EncipheredKey(InKey));
  if (enciphered.empty()) return std::nullopt;

  std::optional<std::string> json = XOREncryption::Decrypt(enciphered, CryptoKey());
  if (!json) LogUnreadable(InKey, "it is not Base64");
  return json;
}

void detail::SaveJson(std::string_view InKey, std::string_view InJson) {
  if (InJson.empty()) return;
  Store().SetString(EncipheredKey(InKey), XOREncryption::Encrypt(InJson, CryptoKey()));
  Store().Delete(InKey);
}

void detail::LogUnreadable(std::string_view InKey, std::string_view InProblem) {
  host::LogError("Cannot read the saved value \"{}\": {}", InKey, InProblem);
}

std::string CryptoKey() {
  if (!Store().Has(Keys::UserEKey)) Store().SetString(Keys::UserEKey, host::NewGuid());
  return Store().GetString(Keys::UserEKey).append(BuildSettings::CipherSuffix);
}

void AddVisitedTime(host::DateTime InTime) {
  const host::DateTime lastActive = GetLastActiveTime();
  if (lastActive != host::NoDateTime && host::Calendar::Get().LocalNow() - lastActive < ShortestGapBetweenVisits)
    return;

  VisitedTimesWrapper visits = LoadVisits().value_or(VisitedTimesWrapper());
  if (visits.visitedTimes.size() != HoursInADay) visits = VisitedTimesWrapper();
  int& count = visits.visitedTimes[host::HourOf(InTime)];
  count = SaturatingAdd(count, 1);

  Store().SetString(Keys::VisitedTime, host::ToJson(visits));
  SetLastActiveTime();
}

int GetMostVisitedTime() {
  std::optional<VisitedTimesWrapper> visits = LoadVisits();
  if (!visits) return HourWithoutVisits;

  std::vector<int>& counts = visits->visitedTimes;
  if (counts.size() > HoursInADay) counts.resize(HoursInADay);
  return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

bool IsFirstTimePlaying() { return !Store().Has(Keys::LastActiveTime); }

host::DateTime GetLastActiveTime() { return GetTimeFromPersistByKey(Keys::LastActiveTime); }

void SetLastActiveTime() { SaveTimeToPersist(Keys::LastActiveTime, host::Calendar::Get().LocalNow()); }

host::DateTime GetTimeFromPersist(std::string_view InDateTimeString, bool bSaveSeconds) {
  if (InDateTimeString.empty()) return host::NoDateTime;

  const std::optional<host::DateTime> time = host::ParseDateTime(InDateTimeString, FormOf(bSaveSeconds));
  if (!time) host::LogInfo("Error parsing Time!");
  return time.value_or(host::NoDateTime);
}

host::DateTime GetTimeFromPersistByKey(std::string_view InKey, bool bSaveSeconds) {
  return GetTimeFromPersist(Store().GetString(InKey), bSaveSeconds);
}

void SaveTimeToPersist(std::string_view InKey, host::DateTime InTime, bool bSaveSeconds) {
  Store().SetString(InKey, host::FormatDateTime(InTime, FormOf(bSaveSeconds)));
}

int PlainInt::Get() const { return Store().GetInt(Key, Default); }

void PlainInt::Set(int InValue) const { Store().SetInt(Key, InValue); }

bool IsHasSavedLang() { return Store().Has(Keys::Lang); }

}  // namespace Persistence
