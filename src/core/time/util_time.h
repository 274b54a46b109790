#pragma once

#include <span>
#include <string>

#include "core/time/date_time.h"
#include "engine/scene/routine.h"

namespace vorda {

/// The game server's clock. Server times are seconds since 1970-01-01 UTC; week days run from Sunday, 0, to 6.
namespace UtilTime {

/// The time of the login snapshot plus the real time since.
int64_t GetCurServerTime();

// Negative once the target has passed.
int GetSecondsLeft(int64_t targetServerTime);
int GetMinutesLeft(int64_t targetServerTime);
int GetHoursLeft(int64_t targetServerTime);
int GetDaysLeft(int64_t targetServerTime);

/// The days until that week day comes next, from 1 to 7. Sunday may also be given as 7.
int GetDaysLeft(int weekDay);
/// The listed week day that comes next after today, which may be next week. Sunday is 7, and so is "none".
int NearestDay(std::span<const int> weekOpen);

/// As a local date; see DateTime::ToString for the format.
std::string ConvertServerTimeToString(int64_t serverTime, std::string_view timeFormat);
/// The date that ConvertServerTimeToString wrote last.
inline DateTime _time;
int64_t DateTimeToUnixTimestamp(DateTime time);

/// `format` gets the seconds as {0}, the minutes as {1} and the hours as {2}. A negative duration reads as zero.
std::string GetMinutsAndSecondsString(int totalSeconds, std::string_view format);

/// A countdown: reports the time left at once and then every second of game time, until it has reported zero.
Routine UpdateTimePerSecond(int64_t targetServerTime, Action<const std::string&> action, std::string format);

}  // namespace UtilTime

namespace UtilGame {

/// A server time as a local date. One before the year 1 or after 9999 reads as the first or the last day.
DateTime ConvertIntDateTime(double d);
/// 1 when `x` is later, 0 when they are equal and -1 when it is earlier: the order of lists by time.
int CompareDateTime(DateTime x, DateTime y);

/// Calls `action` once after that many seconds of game time. It cannot be called off, so an action that must not run
/// after its screen has gone is bound to the screen.
void DOTimer(float time, Action<> action);

}  // namespace UtilGame

namespace UtilNorra {

/// A clock such as 1:02:05 of at most `upCount` fields. Leading zero fields are left out, down to `lowCount` fields.
std::string TimeFormatString(int totalSecond, int lowCount, int upCount);

}  // namespace UtilNorra
}  // namespace vorda
