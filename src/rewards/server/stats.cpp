/*
 * Keeps one optional statistics record in memory behind typed accessors. `BeginPlay` remembers the
 * key and loads the record, the setters and getters then work on that copy, and `Save` writes it
 * back under the same key. Integers pass through the float accessors and dates through the text
 * ones.
 */
#include "rewards/server/stats.h"

#include "framework/persistence/persistence.h"
#include "host/core/math.h"

namespace {

host::DateTime ReadDateTime(std::string_view InText) { return host::ParseDateTime(InText).value_or(host::NoDateTime); }

}  // namespace

void Stats::BeginPlay(std::string InStatsSaveKey) {
  MySaveKey = std::move(InStatsSaveKey);
  MyStats = Load(MySaveKey);
}

FStats Stats::Load(std::string_view InSaveKey) {
  std::optional<FStats> stored = Persistence::GetEncrypted<std::optional<FStats>>(InSaveKey);
  return stored ? std::move(*stored) : FStats::New();
}

int Stats::Set_INT(std::string_view InKey, int InValue) {
  // The conversion is exact for whole numbers up to 16777216; 16777217 already becomes 16777216
  // before it is stored.
  return host::RoundToInt(Set_FLOAT(InKey, static_cast<float>(InValue)));
}

float Stats::Set_FLOAT(std::string_view InKey, float InValue) {
  return MyStats ? MyStats->SetFloatStat(InKey, InValue) : 0;
}

std::string Stats::Set_STRING(std::string_view InKey, std::string InValue) {
  return MyStats ? MyStats->SetStringStat(InKey, std::move(InValue)) : std::string();
}

host::DateTime Stats::Set_DT(std::string_view InKey, host::DateTime InValue) {
  if (!MyStats || InKey.empty()) return host::NoDateTime;
  // Parses the text that the record gives back, so the caller sees the date as a later `Get_DT`
  // would read it, to the second.
  return ReadDateTime(MyStats->SetStringStat(InKey, host::FormatDateTime(InValue)));
}

int Stats::Get_INT(std::string_view InKey) const { return host::RoundToInt(Get_FLOAT(InKey)); }

float Stats::Get_FLOAT(std::string_view InKey) const { return MyStats ? MyStats->GetFloat(InKey) : 0; }

std::string Stats::Get_STR(std::string_view InKey) const { return MyStats ? MyStats->GetString(InKey) : std::string(); }

host::DateTime Stats::Get_DT(std::string_view InKey) const {
  return MyStats ? ReadDateTime(MyStats->GetString(InKey)) : host::NoDateTime;
}

void Stats::Save() const {
  if (MyStats) Persistence::SaveEncrypted(MySaveKey, *MyStats);
}
