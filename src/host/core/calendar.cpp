/*
 * Turns moments into text and back by a form, and tells the present time. Formatting and parsing
 * walk the form in the same way, one run of equal letters at a time, and share `DateFields` to
 * find the number that a letter stands for. The clock takes its time and its offset from the
 * values set on `Calendar`, and otherwise asks the device.
 */
#include "host/core/calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "host/core/text.h"

namespace host {
namespace {

namespace chrono = std::chrono;

// The initial values stand in for fields that a form lacks: "HH:mm" parses to a time on the first
// day of year 1.
struct DateFields {
  int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;

  // Case matters: M is the month and m the minute. Null marks a literal, such as the T and Z of
  // the ISO form.
  int* ByLetter(char InLetter) {
    switch (InLetter) {
      case 'y':
        return &Year;
      case 'M':
        return &Month;
      case 'd':
        return &Day;
      case 'H':
        return &Hour;
      case 'm':
        return &Minute;
      case 's':
        return &Second;
      case 'f':
        return &Millisecond;
      default:
        return nullptr;
    }
  }
};

// In "yyyy-MM" the run at 0 is 4 long. The one at 5 reaches the end, where the search finds
// nothing and the size takes its place: 7 - 5 = 2.
std::size_t RunLength(std::string_view InForm, std::size_t InAt) {
  return std::min(InForm.find_first_not_of(InForm[InAt], InAt), InForm.size()) - InAt;
}

}  // namespace

std::string FormatDateTime(DateTime InTime, std::string_view InForm) {
  const chrono::year_month_day date(chrono::floor<chrono::days>(InTime));
  // In milliseconds, less than 86,400,000 and so within an int: 45,296,789 splits into
  // 12:34:56.789. Flooring to the day keeps it from being negative before 1970 too.
  const int sinceMidnight = static_cast<int>((InTime - MidnightOf(InTime)).count());
  DateFields fields{static_cast<int>(date.year()),
                    static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())),
                    sinceMidnight / 3'600'000,
                    sinceMidnight / 60'000 % 60,
                    sinceMidnight / 1000 % 60,
                    sinceMidnight % 1000};
  std::string text;
  for (std::size_t at = 0, run = 0; at < InForm.size(); at += run) {
    run = RunLength(InForm, at);
    const int* field = fields.ByLetter(InForm[at]);
    if (!field) {
      text += InForm.substr(at, run);
    } else if (InForm[at] == 'f') {
      // A fraction is read from the left, so it is filled and cut on the right: 50 ms is "050",
      // which gives "0" for f and "05000" for fffff.
      text += fmt::format("{:0<{}}", fmt::format("{:03}", *field), run).substr(0, run);
    } else {
      // Only a year can reach 100, so the remainder turns 2024 into 24 for yy and leaves the other
      // fields alone.
      text += fmt::format("{:0{}}", run == 2 ? *field % 100 : *field, run);
    }
  }
  return text;
}

std::optional<DateTime> ParseDateTime(std::string_view InText, std::string_view InForm) {
  // Each run of the form takes just as many characters of the text, so the pieces below line up
  // and stay in range.
  if (InText.size() != InForm.size()) return std::nullopt;
  DateFields fields;
  for (std::size_t at = 0, run = 0; at < InForm.size(); at += run) {
    run = RunLength(InForm, at);
    const std::string_view piece = InText.substr(at, run);
    if (int* field = fields.ByLetter(InForm[at])) {
      // Refuses signs and blanks within a field. A fraction is then filled or cut to three digits,
      // so that "5" means 500 ms.
      if (piece.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
      *field = ParseInt(InForm[at] == 'f' ? fmt::format("{:0<3.3}", piece) : std::string(piece)).value_or(0);
    } else if (piece != InForm.substr(at, run)) {
      return std::nullopt;
    }
  }
  const chrono::year_month_day date = chrono::year(fields.Year) / fields.Month / fields.Day;
  // Refuses days that the month lacks, such as February 30, and also hour 24 and second 60.
  if (!date.ok() || fields.Hour > 23 || fields.Minute > 59 || fields.Second > 59) return std::nullopt;
  return chrono::sys_days(date) + chrono::hours(fields.Hour) + chrono::minutes(fields.Minute) +
         chrono::seconds(fields.Second) + TimeSpan(fields.Millisecond);
}

TimeSpan SpanOfSeconds(double InSeconds) {
  constexpr double Longest = 10'000 * 365.25 * 86'400;
  // NaN would pass through the clamp and has no rounded value, so it becomes 0; infinities end at
  // the limits.
  return TimeSpan(std::isnan(InSeconds) ? 0 : std::llround(std::clamp(InSeconds, -Longest, Longest) * 1000));
}

// The system clock may tick finer than a millisecond, so its reading is rounded down.
DateTime Calendar::UtcNow() const { return Source ? Source() : chrono::floor<TimeSpan>(chrono::system_clock::now()); }

DateTime Calendar::ToLocal(DateTime InUtc) const {
  if (UtcOffset) return InUtc + *UtcOffset;
  const std::time_t seconds = chrono::floor<chrono::seconds>(InUtc).time_since_epoch().count();
  std::tm local{};
  // The offset is the one in force at that moment, daylight saving included, and is added to the
  // full time, so the milliseconds survive. If the device cannot convert the time, UTC is
  // returned.
  return localtime_r(&seconds, &local) ? InUtc + chrono::seconds(local.tm_gmtoff) : InUtc;
}

}  // namespace host
