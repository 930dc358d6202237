#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/inventory/f_stats.h"
#include "host/core/calendar.h"
#include "host/scene/behaviour.h"

/// Named statistics of its own, kept enciphered under a key of its choosing, with typed reads and writes. Nothing is
/// saved until `Save`.
class Stats : public host::Behaviour {
 public:
  /// None until `BeginPlay`.
  std::optional<FStats> MyStats;
  std::string MySaveKey;

  /// Takes what is stored under the key, or fresh statistics.
  void BeginPlay(std::string InStatsSaveKey);
  /// What is stored under the key, or fresh statistics. A record that does not read counts as none.
  static FStats Load(std::string_view InSaveKey);

  // Each gives what is now stored. Before `BeginPlay`, or for an empty key, they store nothing and give 0, the empty
  // text or `host::NoDateTime`.
  int Set_INT(std::string_view InKey, int InValue);
  float Set_FLOAT(std::string_view InKey, float InValue);
  std::string Set_STRING(std::string_view InKey, std::string InValue);
  /// Kept as text to the second.
  host::DateTime Set_DT(std::string_view InKey, host::DateTime InValue);

  /// Integers are kept as floats, and read rounded half to even.
  int Get_INT(std::string_view InKey) const;
  float Get_FLOAT(std::string_view InKey) const;
  std::string Get_STR(std::string_view InKey) const;
  /// `host::NoDateTime` when missing or unreadable.
  host::DateTime Get_DT(std::string_view InKey) const;

  void Save() const;
};
