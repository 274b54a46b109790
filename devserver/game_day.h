// When the game's days and weeks begin, for every count of the stand-in that starts again each day or week.
#pragma once

#include <cstdint>

#include "core/time/date_time.h"

namespace vorda::devserver {

/// The start of the game day that a server time falls in, on the server's local clock: the hour of the day's change
/// that the design constants give, as the game's own days begin.
DateTime GameDayStart(int64_t serverTime);

/// The start of the game day after the one that a server time falls in.
DateTime NextGameDayStart(int64_t serverTime);

/// The game day that a server time falls in, in whole days from 1970-01-01.
int64_t GameDayOf(int64_t serverTime);

/// The game week that a server time falls in, in whole weeks from the first: each begins with the game day of the
/// design constants' week-change day.
int64_t GameWeekOf(int64_t serverTime);

/// The start of the game week after the one that a server time falls in.
DateTime NextGameWeekStart(int64_t serverTime);

}  // namespace vorda::devserver
