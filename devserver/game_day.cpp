#include "devserver/game_day.h"

#include "design/game_design.h"
#include "design/global_design_config.h"

namespace vorda::devserver {
namespace {

/// 1970-01-01 was a Thursday.
constexpr int kFirstDayOfWeek = 4;

/// Days from 1970-01-01 to the first game day that begins a week.
int64_t FirstWeekDay() {
  GameDesign::Init();
  return (GlobalDesignConfig::WeekChangeDay() - kFirstDayOfWeek + 7) % 7;
}

/// Days that the game week of that server time has run before its day.
int64_t DaysIntoWeek(int64_t serverTime) { return (GameDayOf(serverTime) - FirstWeekDay()) % 7; }

}  // namespace

DateTime GameDayStart(int64_t serverTime) {
  GameDesign::Init();
  const auto changeHour = static_cast<double>(GlobalDesignConfig::DayChangeClock());
  return DateTime::LocalEpoch()
      .AddSeconds(static_cast<double>(serverTime))
      .AddHours(-changeHour)
      .Date()
      .AddHours(changeHour);
}

DateTime NextGameDayStart(int64_t serverTime) { return GameDayStart(serverTime).AddDays(1); }

int64_t GameDayOf(int64_t serverTime) { return (GameDayStart(serverTime).Date() - DateTime(1970, 1, 1)).Days(); }

int64_t GameWeekOf(int64_t serverTime) { return (GameDayOf(serverTime) - FirstWeekDay()) / 7; }

DateTime NextGameWeekStart(int64_t serverTime) {
  return GameDayStart(serverTime).AddDays(static_cast<double>(7 - DaysIntoWeek(serverTime)));
}

}  // namespace vorda::devserver
