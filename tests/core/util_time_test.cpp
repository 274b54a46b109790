/*
 * Checks the server clock, countdowns, week days, local dates and clock texts. The server time is
 * the time given at login plus the time run since, both supplied through the shared PlayerPort, so
 * LogIn has to come before anything that asks for the current time. The tests of week days replace
 * only the dayOfWeek callback, and those of dates fix the time zone so that results do not depend
 * on the machine.
 */
#include "core/time/util_time.h"

#include <gmock/gmock.h>

#include <limits>

#include "core/ports.h"
#include "core/time/coroutine_mgr.h"
#include "engine/object/time.h"
#include "support/frames.h"
#include "support/time_zone.h"

namespace vorda {
namespace {

using namespace UtilTime;

constexpr int64_t kLogin = 1'700'000'000;

void LogIn() {
  PlayerPort& player = engine::Global<PlayerPort>();
  player.serverTime = [] { return kLogin; };
  // The present time is captured as a value here; read later, it would move along and the clock
  // would stand still.
  player.initTime = [now = static_cast<float>(Time::RealNow())] { return now; };
}

TEST(UtilTime, TheClockRunsOnFromTheLogin) {
  // Puts the login at 100 s, so a clock that forgot to subtract the start would be far off.
  test::StepFrames(1, 100);
  LogIn();
  test::StepFrames(1, 1.5);
  EXPECT_EQ(GetCurServerTime(), kLogin + 1);
  // The clock reads one second past the login, half a second being cut off: -58 - 1 = -59.
  EXPECT_EQ(GetSecondsLeft(kLogin - 58), -59);
  // -59 seconds are cut toward zero, not down to -1 minute.
  EXPECT_EQ(GetMinutesLeft(kLogin - 58), 0);
  EXPECT_EQ(GetDaysLeft(kLogin + 2 * 86'400), 1);
}

TEST(UtilTime, NearestDayWrapsIntoNextWeek) {
  const struct {
    std::vector<int> open;
    // Today's own weekday counts as a week away, as with {2} on day 2. Sunday may be given as 0 or
    // 7 and comes out as 7, which is also the answer for an empty list.
    int today, nearest, daysLeft;
  } cases[] = {{{1, 3, 5}, 0, 1, 1}, {{1, 3, 5}, 3, 5, 2}, {{1, 3, 5}, 5, 1, 3}, {{2}, 2, 2, 7},
               {{0, 3}, 4, 7, 3},    {{6, 7}, 6, 7, 1},    {{3, 7}, 0, 3, 3},    {{}, 2, 7, 5}};
  for (const auto& c : cases) {
    engine::Global<PlayerPort>().dayOfWeek = [today = c.today] { return today; };
    EXPECT_EQ(NearestDay(c.open), c.nearest) << "on day " << c.today;
    EXPECT_EQ(GetDaysLeft(c.nearest), c.daysLeft) << "on day " << c.today;
  }
}

TEST(UtilTime, DaysLeftTakeTheWeekDayPlusAWeekModSeven) {
  // A day below -7 is no week day: it is counted all the same, and may come out negative.
  const std::tuple<int, int, int> cases[] = {{7, 0, 7}, {0, 6, 1}, {-1, 0, 6}, {-13, 2, -1}};
  for (const auto& [weekDay, today, daysLeft] : cases) {
    engine::Global<PlayerPort>().dayOfWeek = [today] { return today; };
    EXPECT_EQ(GetDaysLeft(weekDay), daysLeft) << weekDay << " on day " << today;
  }
}

TEST(UtilTime, DatesAreLocal) {
  // POSIX zone names count the other way round, so this one is nine hours ahead of UTC.
  const test::TimeZone zone("EAST-9");
  EXPECT_EQ(ConvertServerTimeToString(kLogin, "yyyy-MM-dd HH:mm:ss"), "2023-11-15 07:13:20");
  // The conversion also leaves its date in this shared variable.
  EXPECT_EQ(UtilTime::_time, DateTime(2023, 11, 15, 7, 13, 20));
  EXPECT_EQ(DateTimeToUnixTimestamp(DateTime(2023, 11, 15, 7, 13, 20)), kLogin);
  EXPECT_EQ(ExtentionBase::_ToUnixMillisecond(DateTime(1970, 1, 1, 9)), 0);
}

TEST(UtilTime, TimesThatNoCalendarHoldsReadAsItsFirstOrLastDay) {
  const test::TimeZone zone("EAST-9");
  // The first value lies some 3,170 years before 1970, ahead of year 1.
  for (const int64_t past : {int64_t{-100'000'000'000}, std::numeric_limits<int64_t>::min()}) {
    EXPECT_EQ(UtilGame::ConvertIntDateTime(static_cast<double>(past)), DateTime()) << past;
  }
  for (const int64_t future : {int64_t{300'000'000'000}, std::numeric_limits<int64_t>::max()}) {
    // As a double the largest value rounds up to 2^63, which int64_t cannot hold, so a cast back
    // before the limit is applied would overflow.
    EXPECT_EQ(UtilGame::ConvertIntDateTime(static_cast<double>(future)), DateTime(9999, 12, 31, 23, 59, 59)) << future;
  }
  EXPECT_EQ(ConvertServerTimeToString(std::numeric_limits<int64_t>::max(), "yyyy-MM-dd"), "9999-12-31");
}

TEST(UtilTime, WritesClocks) {
  EXPECT_EQ(GetMinutsAndSecondsString(3725, "{1:00}:{0:00}"), "02:05");
  EXPECT_EQ(GetMinutsAndSecondsString(-65, "{2:00}:{1:00}:{0:00}"), "00:00:00");
  // The two numbers after the seconds are the fewest and the most units to show. With at most two,
  // 3725 s folds its hour into 62 minutes; hours themselves do not wrap at 24.
  const std::tuple<int, int, int, const char*> cases[] = {{3725, 2, 3, "1:02:05"}, {3725, 2, 2, "62:05"},
                                                          {65, 2, 3, "01:05"},     {5, 1, 3, "05"},
                                                          {0, 0, 3, ""},           {360'000, 1, 3, "100:00:00"}};
  for (const auto& [seconds, low, up, text] : cases) EXPECT_EQ(UtilNorra::TimeFormatString(seconds, low, up), text);
}

TEST(UtilTime, ACountdownEndsAtZero) {
  LogIn();
  std::vector<std::string> reports;
  const auto report = [&](const std::string& text) { reports.push_back(text); };
  const RoutineHandle countdown =
      CoroutineMgr::Instance()->MyStartCoroutine(UpdateTimePerSecond(kLogin + 2, report, "{1:00}:{0:00}"));
  // Five seconds for a countdown of two, so a report after zero would show up.
  test::StepFrames(20, 0.25);
  EXPECT_THAT(reports, testing::ElementsAre("00:02", "00:01", "00:00"));
  EXPECT_FALSE(countdown);
}

}  // namespace
}  // namespace vorda
