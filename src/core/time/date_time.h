#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/time/time_span.h"

namespace vorda {

/// A calendar date and time of day as a wall clock shows it, without a time zone. The default value is the earliest
/// date, 0001-01-01 00:00. Whatever would leave the years 1 to 9999 throws std::out_of_range.
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromTicks(int64_t ticks);
  static DateTime MaxValue();
  /// The device's clock in the device's time zone.
  static DateTime Now();
  static DateTime UtcNow();
  /// 1970-01-01 00:00 UTC in the device's time zone. Server times are measured from it, so they all get the one offset
  /// that the zone had on that day.
  static DateTime LocalEpoch();
  /// Reads "2024-03-09", "2024/3/9 5:00" or "2024-03-09T05:00:00".
  static std::optional<DateTime> TryParse(std::string_view text);
  /// As TryParse, but throws FormatError.
  static DateTime Parse(std::string_view text);

  int64_t Ticks() const { return ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// 0 is Sunday, 6 is Saturday.
  int DayOfWeek() const;
  /// Midnight at the start of this day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  /// In `pattern`, runs of y, M, d, H, m and s stand for the date's fields, padded to the length of the run, and a run
  /// of f for that many decimals of the second. Everything else is copied.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  friend auto operator<=>(DateTime, DateTime) = default;
  friend DateTime operator+(DateTime date, TimeSpan span) { return FromTicks(date.ticks + span.ticks); }
  friend DateTime operator-(DateTime date, TimeSpan span) { return date + -span; }
  friend TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }

 private:
  int64_t ticks = 0;
};

namespace ExtentionBase {

/// The day number: whole days since 0001-01-01. Skip-for-today marks store it in the preferences.
int _TotalDays(DateTime dt);
/// Milliseconds from the Unix epoch to the local wall-clock time `dt`.
double _ToUnixMillisecond(DateTime dt);

}  // namespace ExtentionBase
}  // namespace vorda
