/*
 * Splits a time span into days, hours, minutes and seconds and joins a run of those units into
 * text. Seconds given as a double are first rounded to milliseconds. The public functions differ
 * in the smallest unit they may start from, where they stop, the padding and the postfixes, which
 * are shared and replaced when a language is loaded.
 */
#include "framework/locale/timer_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/core/system.h"

namespace TimerFormat {
namespace {

// The values index both Counts and Postfixes, so their order must stay from largest to smallest.
enum EUnit { Days, Hours, Minutes, Seconds };

struct CurrentPostfixes : host::EngineSystem<CurrentPostfixes> {
  Postfixes Ids{"d", "h", "m", "s"};
};

/// A span in whole units.
class Units {
 public:
  explicit Units(host::TimeSpan InSpan) {
    // Division drops the fraction towards zero: 3725.9 seconds become {0, 1, 2, 5}, and -90
    // seconds {0, 0, -1, -30}.
    const std::int64_t seconds = InSpan.count() / 1000;
    Counts = {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
  }

  /// The largest unit that is above zero, but none smaller than InSmallest.
  int Largest(EUnit InSmallest) const {
    // A zero or negative span has no unit above zero, so it ends at InSmallest.
    int unit = Days;
    while (unit < InSmallest && Counts[unit] <= 0) ++unit;
    return unit;
  }

  std::string Join(int InFirst, int InLast, int InDigits, const Postfixes& InPostfixes, char InSeparator = ' ') const {
    std::string text;
    for (int unit = InFirst; unit <= InLast; ++unit) {
      if (unit > InFirst) text += InSeparator;
      // The sign is written apart from the number, since padding would count it as a digit: -5
      // with two digits gives "-05". A wider count is not cut.
      text +=
          fmt::format("{}{:0{}}{}", Counts[unit] < 0 ? "-" : "", std::abs(Counts[unit]), InDigits, InPostfixes[unit]);
    }
    return text;
  }

 private:
  std::array<std::int64_t, 4> Counts;
};

host::TimeSpan ToNearestMillisecond(double InSeconds) {
  constexpr double Limit = 1e15;
  // NaN becomes zero and infinities stop at the limit, because llround has no defined result for
  // what does not fit its type.
  const double milliseconds = std::isnan(InSeconds) ? 0 : std::clamp(InSeconds * 1000, -Limit, Limit);
  return host::TimeSpan(std::llround(milliseconds));
}

std::string TwoLargestUnits(host::TimeSpan InSpan, int InDigits, const Postfixes& InPostfixes) {
  const Units units(InSpan);
  // Starting no lower than minutes guarantees that a next unit exists: 5 seconds give "0m 5s" with
  // one digit.
  const int first = units.Largest(Minutes);
  return units.Join(first, first + 1, InDigits, InPostfixes);
}

}  // namespace

const Postfixes& TimeIds() { return CurrentPostfixes::Get().Ids; }

void SetTimePostfixes(std::span<const std::string> InNewTimeIds) {
  Postfixes& ids = CurrentPostfixes::Get().Ids;
  // Parts beyond the fourth are ignored.
  if (InNewTimeIds.size() >= ids.size()) std::ranges::copy(InNewTimeIds.first(ids.size()), ids.begin());
}

std::string OneDigitTime(double InSeconds) {
  const Units units(ToNearestMillisecond(InSeconds));
  const int unit = units.Largest(Seconds);
  return units.Join(unit, unit, 1, TimeIds());
}

std::string ShortTime_ZeroesFree(double InSeconds) {
  return TwoLargestUnits(ToNearestMillisecond(InSeconds), 1, TimeIds());
}

std::string ShortTime(double InSeconds) { return ShortTime(ToNearestMillisecond(InSeconds), TimeIds()); }

std::string ShortTime(host::TimeSpan InSpan, const Postfixes& InTimePostfixes) {
  return TwoLargestUnits(InSpan, 2, InTimePostfixes);
}

std::string LongTime(double InSeconds) { return LongTime(ToNearestMillisecond(InSeconds), TimeIds()); }

std::string LongTime(host::TimeSpan InSpan, const Postfixes& InTimePostfixes) {
  const Units units(InSpan);
  // Hours appear even when zero: 65 seconds give "00h 01m 05s".
  return units.Join(units.Largest(Hours), Seconds, 2, InTimePostfixes);
}

std::string TimeWithoutLocale(double InSeconds) {
  const Units units(ToNearestMillisecond(InSeconds));
  // Empty postfixes leave bare numbers between the colons: 65 seconds give "01:05", and 90061
  // seconds, with a day in front, "01:01:01:01".
  return units.Join(units.Largest(Minutes), Seconds, 2, Postfixes(), ':');
}

}  // namespace TimerFormat
