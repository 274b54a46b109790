/*
 * Turns times and durations into localised text. The units' words and patterns come from the
 * locale by key, while the arithmetic here decides which units appear and whether a fraction is
 * kept.
 */
#include "design/framework/locale/time_texts.h"

#include <array>

#include "core/time/util_time.h"
#include "design/framework/locale/to_i18n.h"

namespace vorda {
namespace {

struct CountUnit {
  int seconds;
  const char* formatKey;
};

constexpr std::array<CountUnit, 3> kCountUnits{{{86'400, "ONE_DAY"}, {3600, "ONE_HOUR"}, {60, "ONE_MINUTE"}}};

}  // namespace

std::string UtilTime::Get24JPDayOfWeek(DateTime dt) { return ToI18n(Format("Week_{0}", dt.DayOfWeek())); }

std::string UtilTime::Get24JPTime(DateTime dt) {
  // Periods start at odd hours, so an even hour belongs to the one before: 14 gives 13 and
  // "Day_1315", and 0 gives 23 and "Day_2301".
  const int from = dt.Hour() % 2 == 1 ? dt.Hour() : (dt.Hour() + 23) % 24;
  return ToI18n(Format("Day_{0:00}{1:00}", from, (from + 2) % 24));
}

std::string UtilNorra::TimeDuarationFormatString(int totalSecond, int minTime) {
  if (totalSecond < 1) return "0" + ToI18n(TimeName.back());
  std::string text;
  for (int i = 0; i < minTime; ++i) {
    // `at` throws `std::out_of_range` when `minTime` asks for more units than the table has.
    const int count = totalSecond / TimeDuaration.at(i);
    totalSecond %= TimeDuaration[i];
    // Leading zeros are skipped, later ones kept: 3600 seconds in five units give 1 hour, 0
    // minutes and 0 seconds.
    if (count > 0 || !text.empty()) text += std::to_string(count) + ToI18n(TimeName[i]);
  }
  return text;
}

std::string UtilGame::ParseLeftTime(TimeSpan ts) {
  if (ts.Days() >= 1) return _ToI18nFormate("ONE_DAY", ts.Days());
  if (ts.Hours() >= 1) return _ToI18nFormate("ONE_HOUR", ts.Hours());
  if (ts.Minutes() >= 1) return _ToI18nFormate("ONE_MINUTE", ts.Minutes());
  if (ts.Seconds() >= 1) return _ToI18nFormate("ONE_SECOND", ts.Seconds());
  return "";
}

std::string UtilGame::ParseLeftTime(int64_t lTime) {
  // A time already past counts as zero, so no part of the clock turns negative.
  const int64_t left = std::max<int64_t>(lTime - UtilTime::GetCurServerTime(), 0);
  const int64_t days = left / 86'400;
  const std::string clock = Format("{0:D2}:{1:D2}:{2:D2}", left % 86'400 / 3600, left % 3600 / 60, left % 60);
  return days > 0 ? Format("{0}.{1}", days, clock) : clock;
}

std::string UtilGame::SecondsCeil(int seconds) {
  for (const CountUnit& unit : kCountUnits) {
    // The comparison is strict: 90 seconds give 1.5 minutes, but exactly 60 stay 60 seconds.
    if (seconds > unit.seconds) return _ToI18nFormate(unit.formatKey, static_cast<float>(seconds) / unit.seconds);
  }
  return _ToI18nFormate("ONE_SECOND", seconds);
}

std::string UtilGame::SecondsCeil2(int seconds, bool onlyshowmax) {
  std::string text;
  for (const CountUnit& unit : kCountUnits) {
    // Here an exact unit counts, unlike in `SecondsCeil`, and zero units are left out: 3600 gives
    // one hour and nothing else.
    if (seconds < unit.seconds) continue;
    const int count = seconds / unit.seconds;
    text += _ToI18nFormate(unit.formatKey, count);
    seconds -= count * unit.seconds;
    if (onlyshowmax) return text;
  }
  if (seconds >= 1) text += _ToI18nFormate("ONE_SECOND", seconds);
  return text;
}

}  // namespace vorda
