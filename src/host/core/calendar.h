#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/system.h"

namespace host {

using TimeSpan = std::chrono::milliseconds;

/// A reading of a wall clock. Whether it is UTC or local is for its holder to know.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The first moment of year 1, which stands for "no time".
inline constexpr DateTime NoDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// Forms of date-time texts. The fields are yyyy, yy, MM, dd, HH, mm, ss and runs of f; the rest is taken as it stands.
namespace DateForm {
inline constexpr std::string_view Invariant = "MM/dd/yyyy HH:mm:ss";
inline constexpr std::string_view Iso8601 = "yyyy-MM-ddTHH:mm:ss.fffZ";
}  // namespace DateForm

std::string FormatDateTime(DateTime InTime, std::string_view InForm = DateForm::Invariant);
/// None unless the text has exactly this form and names a real moment.
std::optional<DateTime> ParseDateTime(std::string_view InText, std::string_view InForm = DateForm::Invariant);

inline double SecondsOf(TimeSpan InSpan) { return std::chrono::duration<double>(InSpan).count(); }
/// Held to ten thousand years either way, so that adding it to a date cannot overflow.
TimeSpan SpanOfSeconds(double InSeconds);
inline DateTime MidnightOf(DateTime InTime) { return std::chrono::floor<std::chrono::days>(InTime); }
inline int HourOf(DateTime InTime) { return static_cast<int>((InTime - MidnightOf(InTime)) / std::chrono::hours(1)); }

/// The calendar clock: the device's, unless the engine was given another.
class Calendar : public EngineSystem<Calendar> {
 public:
  std::function<DateTime()> Source;
  /// How far local time is ahead of UTC; none asks the device.
  std::optional<TimeSpan> UtcOffset;

  DateTime UtcNow() const;
  DateTime LocalNow() const { return ToLocal(UtcNow()); }
  DateTime ToLocal(DateTime InUtc) const;
};

}  // namespace host
