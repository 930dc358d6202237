#pragma once

#include <array>
#include <span>
#include <string>

#include "host/core/calendar.h"

/// Turns seconds into short time texts. The examples are for 3725 seconds.
namespace TimerFormat {

/// Of days, hours, minutes and seconds.
using Postfixes = std::array<std::string, 4>;

/// "d", "h", "m" and "s", until a language replaces them.
const Postfixes& TimeIds();
/// Fewer than four change nothing.
void SetTimePostfixes(std::span<const std::string> InNewTimeIds);

/// "1h"
std::string OneDigitTime(double InSeconds);
/// "1h 2m"
std::string ShortTime_ZeroesFree(double InSeconds);
/// "01h 02m"
std::string ShortTime(double InSeconds);
std::string ShortTime(host::TimeSpan InSpan, const Postfixes& InTimePostfixes);
/// "01h 02m 05s"
std::string LongTime(double InSeconds);
std::string LongTime(host::TimeSpan InSpan, const Postfixes& InTimePostfixes);
/// "01:02:05"
std::string TimeWithoutLocale(double InSeconds);

}  // namespace TimerFormat
