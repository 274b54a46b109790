/*
 * Checks the calendar, signed time spans, and the writing and reading of date text.
 */
#include "core/time/date_time.h"

#include <gtest/gtest.h>

namespace vorda {
namespace {

TEST(DateTime, CountsDaysFromYearOne) {
  // Only whole days count, so the extra twelve hours are dropped.
  EXPECT_EQ(ExtentionBase::_TotalDays(DateTime(1, 1, 2, 12)), 1);
  EXPECT_EQ(ExtentionBase::_TotalDays(DateTime(1970, 1, 1)), 719'162);
  EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 3, 10, 4).DayOfWeek(), 0);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  // A default date is the earliest one that can be held, so going back a second fails.
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime().AddSeconds(1e300), std::out_of_range);
}

TEST(DateTime, SpansKeepTheirSign) {
  const TimeSpan span = DateTime(2024, 1, 1) - DateTime(2024, 1, 2, 3, 4, 5);
  // The earlier date comes first, so every part of the difference is negative, not just the days.
  EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -3, -4, -5));
}

TEST(DateTime, WritesAndReadsText) {
  const DateTime date = DateTime(2024, 3, 9, 5, 6, 7).AddSeconds(0.25);
  // Four f's write ten-thousandths of a second: 0.25 becomes 2500.
  EXPECT_EQ(date.ToString("yyyyMMddHHmmssffff"), "202403090506072500");
  EXPECT_EQ(date.ToString("yy年M月d日"), "24年3月9日");
  EXPECT_EQ(DateTime::Parse("2024/3/9 5:06"), DateTime(2024, 3, 9, 5, 6));
  EXPECT_EQ(DateTime::Parse("2024-03-09T05:06:07 "), DateTime(2024, 3, 9, 5, 6, 7));
  for (const char* text : {"", "nil", "2024-03", "2024-13-01", "2024-03-09 5", "2024-03-09 24:00", "2024-03-09x"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

}  // namespace
}  // namespace vorda
