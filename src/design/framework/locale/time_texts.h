// Days, hours and durations in the player's language.
#pragma once

#include <string>

#include "core/time/date_time.h"

namespace vorda {
namespace UtilTime {

std::string Get24JPDayOfWeek(DateTime dt);
/// The name of the two-hour period that the time falls in. The first runs from 23:00 to 01:00.
std::string Get24JPTime(DateTime dt);

}  // namespace UtilTime

namespace UtilNorra {

/// A duration in the first `minTime` of the five units month, day, hour, minute and second, from the first that is not
/// zero on.
std::string TimeDuarationFormatString(int totalSecond, int minTime = 5);

}  // namespace UtilNorra

namespace UtilGame {

/// The largest whole unit of a span, such as "2d". Empty below one second.
std::string ParseLeftTime(TimeSpan ts);

}  // namespace UtilGame
}  // namespace vorda
