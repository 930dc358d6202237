#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "host/core/event.h"
#include "host/core/system.h"

namespace host {

struct AnalyticsParameter {
  std::string Name;
  std::variant<int, std::string> Value;

  bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
  std::string Name;
  std::vector<AnalyticsParameter> Parameters;

  bool operator==(const AnalyticsEvent&) const = default;
};

/// Writes each event as a line of JSON to `analytics.jsonl` in the data folder. A full file becomes
/// `analytics.old.jsonl`, in place of the one before. Nothing leaves the device.
class Analytics : public EngineSystem<Analytics> {
 public:
  static constexpr std::uintmax_t MaxFileBytes = 256 * 1024;

  Event<const AnalyticsEvent&> EventOnSent;

  /// `Send("combat_end", {{"total_combats", 3}, {"combat_result", "WIN"}})`
  void Send(std::string InName, std::vector<AnalyticsParameter> InParameters = {});
};

}  // namespace host
