/*
 * Keeps a date as one count of 100 ns ticks since 0001-01-01 and works out the calendar fields
 * from it on demand. Dates given as fields or text pass through TicksOf, which checks them, and
 * arithmetic ends in FromTicks, which checks the range. Local times are UTC ticks shifted by the
 * zone's offset, after which nothing in the value tells the two apart.
 */
#include "core/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "core/text/format.h"
#include "engine/object/time.h"

namespace vorda {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kLastDay = chrono::year(9999) / 12 / 31;
// The start of the day after the last, less one tick, so that all of 9999-12-31 is in range.
constexpr int64_t kMaxTicks = ((kLastDay - kFirstDay).count() + 1) * TimeSpan::kTicksPerDay - 1;
constexpr int64_t kUnixEpochTicks = (chrono::sys_days() - kFirstDay).count() * TimeSpan::kTicksPerDay;

bool InRange(int value, int low, int high) { return low <= value && value <= high; }

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
  // A date such as 2023-02-30 passes these ranges and fails only ok(). They are needed all the
  // same, since chrono's month and day need not hold numbers above 255 faithfully.
  const bool plausible = InRange(year, 1, 9999) && InRange(month, 1, 12) && InRange(day, 1, 31) &&
                         InRange(hour, 0, 23) && InRange(minute, 0, 59) && InRange(second, 0, 59);
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!plausible || !date.ok()) return std::nullopt;
  return (chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
         minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

chrono::sys_days DayOf(DateTime date) { return kFirstDay + chrono::days(ExtentionBase::_TotalDays(date)); }

DateTime ToLocal(DateTime utc) {
  const std::time_t seconds = (utc.Ticks() - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  std::tm local{};
  // localtime_r need not read the zone setting again by itself.
  tzset();
  localtime_r(&seconds, &local);
  // The offset counts seconds east of UTC, 28800 for UTC+8, and is the one in force at that
  // moment. Adding it to the full value keeps the fraction of a second.
  return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

/// The text for a run of `length` times `letter` in a date pattern.
std::string FieldText(DateTime date, char letter, size_t length) {
  const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
  switch (letter) {
    // Only y and yy cut the year to two digits. Padding never shortens, so yyy gives 2024 in full.
    case 'y': return padded(length <= 2 ? date.Year() % 100 : date.Year());
    case 'M': return padded(date.Month());
    case 'd': return padded(date.Day());
    case 'H': return padded(date.Hour());
    case 'm': return padded(date.Minute());
    case 's': return padded(date.Second());
    // Cut, not rounded: 1234567 ticks under fff give 123. More than seven letters still give seven
    // digits.
    case 'f': return fmt::format("{:07}", date.Ticks() % TimeSpan::kTicksPerSecond).substr(0, length);
    default: return std::string(length, letter);
  }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const std::optional<int64_t> valid = TicksOf(year, month, day, hour, minute, second);
  if (!valid) throw std::out_of_range("There is no such date.");
  ticks = *valid;
}

DateTime DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("The date lies outside the years 1 to 9999.");
  DateTime date;
  date.ticks = ticks;
  return date;
}

DateTime DateTime::MaxValue() { return FromTicks(kMaxTicks); }

DateTime DateTime::Now() { return ToLocal(UtcNow()); }

DateTime DateTime::UtcNow() {
  using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  return FromTicks(kUnixEpochTicks + chrono::duration_cast<Ticks>(Time::WallClock().time_since_epoch()).count());
}

DateTime DateTime::LocalEpoch() { return ToLocal(FromTicks(kUnixEpochTicks)); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const std::string terminated(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int consumed = 0;  // Moves on after the date, the minutes and the seconds: the places where the text may end.
  // Each %n stores how far the reading got, so consumed stays at the last complete stop.
  // "2024-03-09 05" stops at 10, and the leftover hour makes the next check refuse it. A text
  // without a full date leaves 0 and is refused there or, if blank, by TicksOf.
  std::sscanf(terminated.c_str(), "%4d%*1[-/.]%2d%*1[-/.]%2d%n%*[ T]%2d:%2d%n:%2d%n", &year, &month, &day, &consumed,
              &hour, &minute, &consumed, &second, &consumed);
  if (text.find_first_not_of(' ', consumed) != std::string_view::npos) return std::nullopt;
  const std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
  return ticks ? std::optional(FromTicks(*ticks)) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
  if (const std::optional<DateTime> date = TryParse(text)) return *date;
  throw FormatError(fmt::format("\"{}\" is not a date.", text));
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }

int DateTime::Month() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()); }

int DateTime::Day() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()); }

int DateTime::DayOfWeek() const { return chrono::weekday(DayOf(*this)).c_encoding(); }

DateTime DateTime::Date() const { return *this - TimeOfDay(); }

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    text += FieldText(*this, pattern.front(), length);
    pattern.remove_prefix(length);
  }
  return text;
}

// For 1970-01-01 this gives 719162. DayOf builds on it, so year, month, day and week day depend on
// it too.
int ExtentionBase::_TotalDays(DateTime dt) { return (dt - DateTime()).Days(); }

// Both sides are local times, so what is taken out is the zone's offset of 1970, whatever offset
// applies at `dt`.
double ExtentionBase::_ToUnixMillisecond(DateTime dt) { return (dt - DateTime::LocalEpoch()).TotalMilliseconds(); }

}  // namespace vorda
