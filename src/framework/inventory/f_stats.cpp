/*
 * Keeps numbers and texts in two separate maps, so the same name can exist in both. Reads leave
 * the maps unchanged, while the setters create or overwrite an entry.
 */
#include "framework/inventory/f_stats.h"

#include "host/core/calendar.h"
#include "host/core/fields.h"

FStats FStats::New() {
  FStats stats;
  stats.SetFloatStat("SomeNumber", 123);
  stats.SetStringStat("DateTime_Created", host::FormatDateTime(host::Calendar::Get().UtcNow()));
  return stats;
}

void FStats::Describe(host::Fields& InFields) {
  InFields("FloatData", FloatData);
  InFields("StringData", StringData);
}

float FStats::GetFloat(std::string_view InUID) const {
  const float* value = InUID.empty() ? nullptr : host::FindIn(FloatData, InUID);
  // A stored 0 and an unknown name look alike to the caller. DeltaStat relies on this: adding 5 to
  // an unknown name stores 5.
  return value ? *value : 0;
}

std::string FStats::GetString(std::string_view InUID) const {
  const std::string* value = InUID.empty() ? nullptr : host::FindIn(StringData, InUID);
  return value ? *value : std::string();
}

float FStats::SetFloatStat(std::string_view InUID, float InNewValue) {
  if (InUID.empty()) return 0;
  return FloatData[std::string(InUID)] = InNewValue;
}

std::string FStats::SetStringStat(std::string_view InUID, std::string InNewValue) {
  if (InUID.empty()) return {};
  // The text is moved into the map, and the caller gets a copy of it.
  return StringData[std::string(InUID)] = std::move(InNewValue);
}
