#pragma once

#include <string>
#include <string_view>

#include "host/core/containers.h"

namespace host {
class Fields;
}

/// Named statistics. An unknown name reads as 0 or as the empty text, and an empty name stores nothing.
struct FStats {
  host::Map<std::string, float> FloatData;
  host::Map<std::string, std::string> StringData;

  /// Those of a new profile.
  static FStats New();

  void Describe(host::Fields& InFields);

  float GetFloat(std::string_view InUID) const;
  std::string GetString(std::string_view InUID) const;

  /// Each gives what is now stored.
  float SetFloatStat(std::string_view InUID, float InNewValue);
  std::string SetStringStat(std::string_view InUID, std::string InNewValue);
  float DeltaStat(std::string_view InUID, float InDelta) { return SetFloatStat(InUID, GetFloat(InUID) + InDelta); }
};
