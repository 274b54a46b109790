// Days, hours and durations in the player's language.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/time/date_time.h"

namespace vorda {
namespace UtilTime {

std::string Get24JPDayOfWeek(DateTime dt);
/// The name of the two-hour period that the time falls in. The first runs from 23:00 to 01:00.
std::string Get24JPTime(DateTime dt);

}  // namespace UtilTime

namespace UtilNorra {

/// Seconds per unit of a duration, largest first: a month of 30 days, a day, an hour, a minute and a second.
inline const std::vector<int> TimeDuaration{2'592'000, 86'400, 3600, 60, 1};
/// The keys of those units' words, in the same order.
inline const std::vector<std::string> TimeName{"MONTH_DUARATION", "DAY_DUARATION", "HOUR_DUARATION", "MINUTE_TIME",
                                               "SECOND_DUARATION"};

/// A duration in the first `minTime` of the five units month, day, hour, minute and second, from the first that is not
/// zero on.
std::string TimeDuarationFormatString(int totalSecond, int minTime = 5);

}  // namespace UtilNorra

namespace UtilGame {

/// The largest whole unit of a span, such as "2d". Empty below one second.
std::string ParseLeftTime(TimeSpan ts);
/// The time left until a server time as "05:03:09", with the days in front as in "1.01:01:01"; "00:00:00" once it
/// has come.
std::string ParseLeftTime(int64_t lTime);

/// The largest unit that the seconds exceed, as a fraction such as "1.5m"; a whole unit stays in the one below.
std::string SecondsCeil(int seconds);
/// Every unit, such as "1d1h1m1s", or with `onlyshowmax` the first alone. Empty for no time.
std::string SecondsCeil2(int seconds, bool onlyshowmax);

}  // namespace UtilGame
}  // namespace vorda
