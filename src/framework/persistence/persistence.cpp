#include "framework/persistence/persistence.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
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

constexpr std::string_view EncipheredEnding = "_cr";

host::Store& Store() { return host::Store::Get(); }

/// What this opening of the store has found and done, so that each thing is said and done once.
struct OpeningState {
  /// The generation that each value recovered before any reader came was taken from, by the key of its reader.
  std::map<std::string, int, std::less<>> RecoveredEarly;
  /// Copies in the backups already said to be unreadable, by generation and key.
  std::set<std::pair<int, std::string>> ReportedCopies;
  /// The keys whose copies in the backups have been checked by their readers.
  std::set<std::string, std::less<>> CheckedKeys;
  /// The first key of each group of values recovered together.
  std::set<std::string, std::less<>> RecoveredGroups;
};

OpeningState& Opening() {
  static OpeningState state;
  return state;
}

std::string EncipheredKey(std::string_view InKey) { return std::string(InKey).append(EncipheredEnding); }

std::string_view FormOf(bool bSaveSeconds) { return bSaveSeconds ? DTFormatSec : DTFormat; }

/// The cipher key that the install's key stored under "KJ000XRMI" stands for.
std::string CipherKeyOf(std::string_view InInstallKey) {
  return std::string(InInstallKey).append(BuildSettings::CipherSuffix);
}

const std::string* TextIn(const host::StoreValue* InValue) {
  return InValue ? std::get_if<std::string>(InValue) : nullptr;
}

const std::string* TextIn(const host::StoreValues& InValues, std::string_view InKey) {
  const auto entry = InValues.find(InKey);
  return entry == InValues.end() ? nullptr : TextIn(&entry->second);
}

bool IsJson(std::string_view InText) { return nlohmann::json::accept(InText); }

/// A backup's copy of a key's value, when it deciphers to JSON.
std::optional<std::string> JsonCopyIn(const host::StoreValues& InBackup, std::string_view InKey) {
  std::optional<std::string> json = detail::JsonIn(InBackup, InKey);
  return json && IsJson(*json) ? json : std::nullopt;
}

/// Why an enciphered text cannot be read with a cipher key, or nothing when it can.
std::optional<std::string> ProblemDeciphering(const host::StoreValue& InValue, std::string_view InCipherKey) {
  const std::string* text = TextIn(&InValue);
  if (!text) return "it is not a text";
  if (text->empty()) return std::nullopt;
  const std::optional<std::string> json = XOREncryption::Decrypt(*text, InCipherKey);
  if (!json) return "it is not Base64";
  if (!IsJson(*json)) return "it does not decipher to JSON";
  return std::nullopt;
}

std::vector<std::string> EncipheredKeys(const host::StoreValues& InValues) {
  std::vector<std::string> keys;
  for (const auto& entry : InValues) {
    if (entry.first.ends_with(EncipheredEnding)) keys.push_back(entry.first);
  }
  return keys;
}

/// Those of the store and of its backups, in order.
std::set<std::string> EncipheredKeysAnywhere() {
  std::set<std::string> keys;
  for (std::string& key : EncipheredKeys(Store().All())) keys.insert(std::move(key));
  for (const host::StoreBackup& backup : Store().Backups()) {
    for (std::string& key : EncipheredKeys(backup.Values)) keys.insert(std::move(key));
  }
  return keys;
}

std::string PlainKeyOf(std::string_view InEncipheredKey) {
  return std::string(InEncipheredKey.substr(0, InEncipheredKey.size() - EncipheredEnding.size()));
}

/// Where a backup keeps the value of a reader's key: under the key itself in an earlier save's plain form.
std::string StoreKeyIn(const host::StoreValues& InBackup, std::string_view InKey) {
  const std::string* plain = TextIn(InBackup, InKey);
  return plain && !plain->empty() ? std::string(InKey) : EncipheredKey(InKey);
}

/// "2 of 3": a backup among those that there are.
std::string GenerationName(int InGeneration) {
  const int oldest = Store().Backups().empty() ? InGeneration : Store().Backups().back().Generation;
  return fmt::format("{} of {}", InGeneration, std::max(InGeneration, oldest));
}

void ReportUnreadableCopy(int InGeneration, std::string_view InStoreKey, std::string_view InProblem) {
  if (!Opening().ReportedCopies.emplace(InGeneration, std::string(InStoreKey)).second) return;
  host::LogError("The saved value \"{}\" in backup {} cannot be read: {}", InStoreKey, InGeneration, InProblem);
}

/// A backup whose copy of a value is damaged cannot mend that value, and nothing else would tell.
void ReportUndecipherableCopies() {
  for (const host::StoreBackup& backup : Store().Backups()) {
    const std::vector<std::string> keys = EncipheredKeys(backup.Values);
    const std::string* installKey = TextIn(backup.Values, Keys::UserEKey);
    if (!installKey && !keys.empty()) {
      host::LogError("Backup {} has no cipher key \"{}\", so none of its enciphered values can be read: {}",
                     backup.Generation, Keys::UserEKey, fmt::join(keys, ", "));
      continue;
    }
    for (const std::string& key : keys) {
      const host::StoreValue& value = backup.Values.find(key)->second;
      std::optional<std::string> problem = ProblemDeciphering(value, CipherKeyOf(*installKey));
      if (!problem && TextIn(&value)->empty()) problem = "it is empty";
      if (problem) ReportUnreadableCopy(backup.Generation, key, *problem);
    }
  }
}

/// With the cipher key lost and none in the backups, no enciphered value can be read again. Each is moved under a key
/// of its own, so that a new key does not read it as something else: a short one, such as a toggle, often deciphers to
/// another number.
void SetAsideWhatALostKeyEnciphered(const std::vector<std::string>& InKeys) {
  if (InKeys.empty()) return;
  std::vector<std::string> kept;
  for (const std::string& key : InKeys) {
    kept.push_back(Store().KeepUnreadable(key));
    Store().Delete(key);
  }
  host::LogError(
      "The cipher key of the saved values, \"{}\", was lost, and no backup holds it. The values enciphered "
      "with it are kept under \"{}\"",
      Keys::UserEKey, fmt::join(kept, "\", \""));
}

/// A cipher key that was lost, or changed so that fewer of the saved values decipher with it than with one in the
/// backups, is taken back from them.
void RestoreCipherKey() {
  const std::vector<std::string> keys = EncipheredKeys(Store().All());
  const auto decipherable = [&](const std::string& InInstallKey) {
    const std::string key = CipherKeyOf(InInstallKey);
    return std::ranges::count_if(keys, [&](const std::string& InKey) {
      const host::StoreValue* value = Store().Find(InKey);
      return TextIn(value) && !TextIn(value)->empty() && !ProblemDeciphering(*value, key);
    });
  };

  const std::string* live = TextIn(Store().Find(Keys::UserEKey));
  std::ptrdiff_t best = live ? decipherable(*live) : -1;
  std::optional<std::string> better;
  for (const host::StoreBackup& backup : Store().Backups()) {
    const std::string* key = TextIn(backup.Values, Keys::UserEKey);
    if (!key || (live && *key == *live)) continue;
    if (const std::ptrdiff_t count = decipherable(*key); count > best) {
      best = count;
      better = *key;
    }
  }
  if (!better) {
    if (!live) SetAsideWhatALostKeyEnciphered(keys);
    return;
  }

  const std::string kept = live ? Store().KeepUnreadable(Keys::UserEKey) : std::string();
  host::LogError("The cipher key of the saved values, \"{}\", was {}: the one in the backups takes its place{}",
                 Keys::UserEKey, live ? "changed" : "lost",
                 live ? fmt::format(", and the other is kept under \"{}\"", kept) : "");
  Store().SetString(Keys::UserEKey, *better);
}

/// Why the enciphered value of a key is not there to be read, or nothing when it is. The game never deletes or empties
/// one, so one that is gone while a backup holds it was lost; but an earlier save's plain form stands in for it.
std::optional<std::string> ProblemFinding(const std::string& InKey, std::string_view InPlainKey) {
  if (const std::string* plain = TextIn(Store().Find(InPlainKey)); plain && !plain->empty()) return std::nullopt;
  const host::StoreValue* value = Store().Find(InKey);
  if (!value) return "it is lost";
  if (const std::string* text = TextIn(value); text && text->empty()) return "it is empty";
  return std::nullopt;
}

/// An enciphered value that was lost, emptied or no longer deciphers to JSON is recovered before anything can read it
/// or save it anew.
void RecoverUndecipherable() {
  for (const std::string& key : EncipheredKeysAnywhere()) {
    const std::string plainKey = PlainKeyOf(key);
    std::optional<std::string> problem = ProblemFinding(key, plainKey);
    if (!problem && Store().Has(key)) problem = ProblemDeciphering(*Store().Find(key), CryptoKey());
    if (!problem) continue;

    const auto readableIn = [&](const host::StoreValues& InBackup) { return JsonCopyIn(InBackup, plainKey); };
    // With no copy to take, the value waits for its reader, who reports it.
    if (std::ranges::none_of(Store().Backups(), [&](const host::StoreBackup& InBackup) {
          return readableIn(InBackup.Values).has_value();
        }))
      continue;
    const std::optional<int> generation = RecoverFromBackups(key, *problem, [&](const host::StoreValues& InBackup) {
      const std::optional<std::string> json = readableIn(InBackup);
      if (json) detail::SaveJson(plainKey, *json);
      return json.has_value();
    });
    if (generation) Opening().RecoveredEarly.insert_or_assign(plainKey, *generation);
  }
}

/// Once for each opening of the store, before its first enciphered value is read or written.
void CheckOpenedStore() {
  static std::uint64_t checked = 0;
  if (std::exchange(checked, Store().Opening()) == Store().Opening()) return;
  Opening() = {};
  RestoreCipherKey();
  ReportUndecipherableCopies();
  RecoverUndecipherable();
}

/// A plain text value that cannot be read is recovered from the backups, where InRead can read a copy.
template <class T>
std::optional<T> RecoverPlainText(std::string_view InKey, std::string_view InProblem,
                                  const std::function<std::optional<T>(const std::string&)>& InRead) {
  std::optional<T> recovered;
  RecoverFromBackups(InKey, InProblem, [&](const host::StoreValues& InBackup) {
    const std::string* text = TextIn(InBackup, InKey);
    if (text) recovered = InRead(*text);
    if (recovered) Store().SetString(InKey, *text);
    return recovered.has_value();
  });
  return recovered;
}

std::optional<VisitedTimesWrapper> ReadVisits(const std::string& InText) {
  return host::FromJson<VisitedTimesWrapper>(InText).Value;
}

std::optional<VisitedTimesWrapper> LoadVisits() {
  const host::StoreValue* stored = Store().Find(Keys::VisitedTime);
  if (!stored) return std::nullopt;
  const std::string* text = TextIn(stored);
  host::Parsed<VisitedTimesWrapper> parsed{std::nullopt, "it is not a text"};
  if (text) parsed = host::FromJson<VisitedTimesWrapper>(*text);
  if (parsed.Value) return std::move(parsed.Value);
  return RecoverPlainText<VisitedTimesWrapper>(Keys::VisitedTime, parsed.Error, ReadVisits);
}

}  // namespace

const PlainInt Lang{Keys::Lang, 0};
const PlainInt Vibration{"VibrOnOff", 0};
const PlainInt Sounds{"SFXOnOff", 1};
const PlainInt BGMusic{"BGMusicOnOff", 1};

std::optional<int> RecoverFromBackups(std::string_view InStoreKey, std::string_view InProblem,
                                      const std::function<bool(const host::StoreValues& InBackup)>& InTakeCopy) {
  const std::string kept = Store().KeepUnreadable(InStoreKey);
  const std::vector<host::StoreBackup>& backups = Store().Backups();
  const auto taken =
      std::ranges::find_if(backups, [&](const host::StoreBackup& InBackup) { return InTakeCopy(InBackup.Values); });
  const std::string outcome = taken == backups.end()
                                  ? std::string("no backup holds a copy that can be read")
                                  : fmt::format("backup {} takes its place", GenerationName(taken->Generation));
  // A value that is lost has nothing to keep.
  const std::string keptUnder = kept.empty() ? std::string() : fmt::format(". It is kept under \"{}\"", kept);
  host::LogError("The saved value \"{}\" cannot be read: {}{}, and {}", InStoreKey, InProblem, keptUnder, outcome);
  return taken == backups.end() ? std::nullopt : std::optional(taken->Generation);
}

namespace {

/// One of the values recovered together, as the store holds it.
struct TiedInStore {
  const TiedValue* Value = nullptr;
  std::string StoreKey;
  std::optional<std::string> Json;
  /// Why the store's copy will not do, or nothing.
  std::string Problem;
  bool bAbsent = false;
  bool bRecoveredEarly = false;
};

std::optional<std::string> ReadableCopy(const host::StoreValues& InBackup, const TiedValue& InValue) {
  std::optional<std::string> json = JsonCopyIn(InBackup, InValue.Key);
  return json && InValue.ProblemReading(*json).empty() ? json : std::nullopt;
}

TiedInStore TiedValueInStore(const TiedValue& InValue) {
  detail::SavedJson saved = detail::LoadJson(InValue.Key);
  TiedInStore tied{.Value = &InValue,
                   .StoreKey = saved.StoreKey,
                   .Json = saved.Json,
                   .Problem = saved.Problem,
                   .bAbsent = saved.IsAbsent()};
  if (const auto early = Opening().RecoveredEarly.find(InValue.Key); early != Opening().RecoveredEarly.end()) {
    tied.bRecoveredEarly = true;
    tied.Problem = fmt::format("it was taken from backup {} on opening", early->second);
  } else if (saved.Json) {
    tied.Problem = InValue.ProblemReading(*saved.Json);
  }
  return tied;
}

std::string Quoted(const std::vector<std::string>& InNames) {
  std::string text;
  for (std::size_t index = 0; index < InNames.size(); ++index) {
    if (index > 0) text += index + 1 == InNames.size() ? " and " : ", ";
    text += fmt::format("\"{}\"", InNames[index]);
  }
  return text;
}

}  // namespace

void RecoverTogether(const std::vector<TiedValue>& InValues) {
  CheckOpenedStore();
  if (InValues.size() < 2 || !Opening().RecoveredGroups.insert(InValues.front().Key).second) return;
  for (const TiedValue& value : InValues) detail::ReportUnreadableCopies(value.Key, value.ProblemReading);

  std::vector<TiedInStore> tied;
  for (const TiedValue& value : InValues) tied.push_back(TiedValueInStore(value));
  // They are saved together, so a first value that is gone while another is there was lost.
  if (tied.front().bAbsent && std::ranges::any_of(tied, [](const TiedInStore& InTied) { return !InTied.bAbsent; }))
    tied.front().Problem = "it is lost";
  if (std::ranges::all_of(tied, [](const TiedInStore& InTied) { return InTied.Problem.empty(); })) return;

  // The moment that they come from: the newest backup that holds them all. Without one, the first value decides: it
  // stays when the store's copy will do, or else takes its newest readable copy, and what cannot join it starts anew.
  const std::vector<host::StoreBackup>& backups = Store().Backups();
  const auto holdsAll = [&](const host::StoreBackup& InBackup) {
    return std::ranges::all_of(
        InValues, [&](const TiedValue& InValue) { return ReadableCopy(InBackup.Values, InValue).has_value(); });
  };
  const auto whole = std::ranges::find_if(backups, holdsAll);
  const bool bFirstStays = whole == backups.end() && tied.front().Problem.empty();
  const host::StoreBackup* moment = whole == backups.end() ? nullptr : &*whole;
  if (!moment && !bFirstStays) {
    const auto first = std::ranges::find_if(backups, [&](const host::StoreBackup& InBackup) {
      return ReadableCopy(InBackup.Values, InValues.front()).has_value();
    });
    if (first != backups.end()) moment = &*first;
  }

  std::vector<std::string> names, reasons, taken, anew, kept;
  for (const TiedInStore& value : tied) {
    names.push_back(value.Value->Key);
    if (!value.Problem.empty()) reasons.push_back(fmt::format("\"{}\": {}", value.StoreKey, value.Problem));

    const std::optional<std::string> copy = moment ? ReadableCopy(moment->Values, *value.Value) : std::nullopt;
    if (copy ? copy == value.Json : bFirstStays && value.Problem.empty()) continue;
    // A first value that no backup can mend is left to its own reader, which keeps it and starts it anew.
    if (!copy && &value == &tied.front()) continue;

    // A copy taken from a backup on opening is there still; what the store held then is kept already.
    const auto keep = [&](const std::string& InStoreKey) {
      if (std::string copyKey = Store().KeepUnreadable(InStoreKey); !copyKey.empty()) kept.push_back(copyKey);
    };
    if (!value.bRecoveredEarly) keep(value.StoreKey);
    if (copy) {
      detail::SaveJson(value.Value->Key, *copy);
      taken.push_back(value.Value->Key);
    } else {
      Store().Delete(value.StoreKey);
      // An earlier save's plain form hid the enciphered value, which must not be read in place of a new one.
      if (const std::string enciphered = EncipheredKey(value.Value->Key); enciphered != value.StoreKey) {
        keep(enciphered);
        Store().Delete(enciphered);
      }
      anew.push_back(value.Value->Key);
    }
  }
  if (taken.empty() && anew.empty()) return;

  std::string outcome;
  if (!taken.empty()) {
    outcome = fmt::format(
        "backup {}, {}, takes the place of {}", GenerationName(moment->Generation),
        whole != backups.end() ? "the newest that holds them all" : "though it does not hold them all", Quoted(taken));
  }
  if (!anew.empty()) {
    outcome += fmt::format("{}{} {} anew, as no backup holds {} with {}", outcome.empty() ? "" : ", and ", Quoted(anew),
                           anew.size() == 1 ? "starts" : "start", anew.size() == 1 ? "it" : "them",
                           (bFirstStays ? "the store's " : "") + Quoted({names.front()}));
  }
  if (!kept.empty()) outcome += fmt::format(". What the store held is kept under {}", Quoted(kept));
  host::LogError(
      "The saved values {} pay into one another, so they come from one moment, and the store's will not do "
      "({}): {}",
      Quoted(names), fmt::join(reasons, "; "), outcome);
}

void detail::ReportUnreadableCopies(std::string_view InKey,
                                    const std::function<std::string(std::string_view InJson)>& InProblemReading) {
  CheckOpenedStore();
  if (!Opening().CheckedKeys.emplace(InKey).second) return;
  for (const host::StoreBackup& backup : Store().Backups()) {
    const std::string storeKey = StoreKeyIn(backup.Values, InKey);
    const std::optional<std::string> json = JsonIn(backup.Values, InKey);
    if (!json) continue;
    // An enciphered one that does not decipher to JSON was said on opening, but a plain one only its reader sees.
    if (!IsJson(*json)) {
      if (storeKey == InKey) ReportUnreadableCopy(backup.Generation, storeKey, "it is not JSON");
      continue;
    }
    if (const std::string problem = InProblemReading(*json); !problem.empty())
      ReportUnreadableCopy(backup.Generation, storeKey, problem);
  }
}

detail::SavedJson detail::LoadJson(std::string_view InKey) {
  CheckOpenedStore();
  // A save from before the cipher has the JSON under the key itself.
  if (const std::string* plain = TextIn(Store().Find(InKey)); plain && !plain->empty()) {
    return {.StoreKey = std::string(InKey), .Json = *plain};
  }

  SavedJson saved{.StoreKey = EncipheredKey(InKey)};
  const host::StoreValue* stored = Store().Find(saved.StoreKey);
  const std::string* enciphered = TextIn(stored);
  if (stored && !enciphered) saved.Problem = "it is not a text";
  if (!enciphered || enciphered->empty()) return saved;

  saved.Json = XOREncryption::Decrypt(*enciphered, CryptoKey());
  if (!saved.Json) saved.Problem = "it is not Base64";
  return saved;
}

std::optional<std::string> detail::JsonIn(const host::StoreValues& InBackup, std::string_view InKey) {
  if (const std::string* plain = TextIn(InBackup, InKey); plain && !plain->empty()) return *plain;
  const std::string* enciphered = TextIn(InBackup, EncipheredKey(InKey));
  const std::string* cipherKey = TextIn(InBackup, Keys::UserEKey);
  if (!enciphered || enciphered->empty() || !cipherKey) return std::nullopt;
  return XOREncryption::Decrypt(*enciphered, CipherKeyOf(*cipherKey));
}

void detail::SaveJson(std::string_view InKey, std::string_view InJson) {
  CheckOpenedStore();
  if (InJson.empty()) return;
  Store().SetString(EncipheredKey(InKey), XOREncryption::Encrypt(InJson, CryptoKey()));
  // An earlier save's plain form is a text, which its reader has seen. Anything else there is kept before it goes.
  if (const host::StoreValue* plain = Store().Find(InKey); plain && !TextIn(plain)) {
    host::LogError("The saved value \"{}\" is not a text, as an earlier save would be. It is kept under \"{}\"", InKey,
                   Store().KeepUnreadable(InKey));
  }
  Store().Delete(InKey);
}

std::string CryptoKey() {
  CheckOpenedStore();
  // A key of another type is kept aside by the store when the new one is written.
  const std::string* key = TextIn(Store().Find(Keys::UserEKey));
  if (!key) Store().SetString(Keys::UserEKey, host::NewGuid());
  return CipherKeyOf(Store().GetString(Keys::UserEKey));
}

void AddVisitedTime(host::DateTime InTime) {
  // Read also for a visit that does not count, so that a damaged histogram is mended before a backup takes it in.
  VisitedTimesWrapper visits = LoadVisits().value_or(VisitedTimesWrapper());
  const host::DateTime lastActive = GetLastActiveTime();
  if (lastActive != host::NoDateTime && host::Calendar::Get().LocalNow() - lastActive < ShortestGapBetweenVisits)
    return;

  // A histogram of another length is kept as it is. One too short for the hour has no place for the visit, which is
  // then not counted, and so neither stamped.
  const int hour = host::HourOf(InTime);
  if (hour >= std::ssize(visits.visitedTimes)) {
    return host::LogWarning("The visit histogram \"{}\" has {} hours, and no place for a visit at hour {}",
                            Keys::VisitedTime, visits.visitedTimes.size(), hour);
  }
  int& count = visits.visitedTimes[hour];
  count = SaturatingAdd(count, 1);

  Store().SetString(Keys::VisitedTime, host::ToJson(visits));
  SetLastActiveTime();
}

int GetMostVisitedTime() {
  std::optional<VisitedTimesWrapper> visits = LoadVisits();
  if (!visits) return HourWithoutVisits;

  std::vector<int>& counts = visits->visitedTimes;
  // Only an hour of the day can be the answer, so the entries of a longer histogram past the day's end stay out.
  if (counts.size() > HoursInADay) counts.resize(HoursInADay);
  return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

bool IsFirstTimePlaying() { return !Store().Has(Keys::LastActiveTime); }

host::DateTime GetLastActiveTime() {
  const host::DateTime time = GetTimeFromPersistByKey(Keys::LastActiveTime);
  if (time != host::NoDateTime || !Store().Has(Keys::LastActiveTime)) return time;

  const auto read = [](const std::string& InText) { return host::ParseDateTime(InText, DTFormat); };
  return RecoverPlainText<host::DateTime>(Keys::LastActiveTime,
                                          fmt::format("it is not a time in the form {}", DTFormat), read)
      .value_or(host::NoDateTime);
}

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
