/*
 * Checks the texts made from dates, hours and lengths of time, with the bundles started before
 * each test asks for one.
 */
#include "design/framework/locale/time_texts.h"

#include <gtest/gtest.h>

#include "support/bundles.h"

namespace vorda {
namespace {

TEST(TimeTexts, NameDaysAndWatches) {
  test::StartBundles();
  EXPECT_EQ(UtilTime::Get24JPDayOfWeek(DateTime(2024, 3, 10)), "Sunday");
  // The watch that starts by 23 runs on past midnight into hour 0.
  for (const auto& [hour, name] : {std::pair{23, "Midnight"}, {0, "Midnight"}, {2, "Deep Night"}, {3, "First Light"}}) {
    EXPECT_EQ(UtilTime::Get24JPTime(DateTime(2024, 3, 10, hour, 59)), name);
  }
}

TEST(TimeTexts, DurationsBeginAtTheFirstUnitThatCounts) {
  test::StartBundles();
  // 90,061 seconds are 86,400 + 3,600 + 60 + 1. Zeros after the first unit are kept, and with four
  // units the seconds are dropped, so 30 seconds leave nothing.
  for (const auto& [seconds, units, text] :
       {std::tuple{0, 5, "0s"}, {90'061, 5, "1d 1h 1m 1s"}, {86'400, 4, "1d 0h 0m "}, {30, 4, ""}}) {
    EXPECT_EQ(UtilNorra::TimeDuarationFormatString(seconds, units), text);
  }
}

}  // namespace
}  // namespace vorda
