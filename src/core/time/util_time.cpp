#include "core/time/util_time.h"

#include <algorithm>

#include "core/math/numerics.h"
#include "core/ports.h"
#include "core/text/format.h"
#include "engine/object/time.h"
#include "engine/tween/tweens.h"

namespace vorda {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kDaysInWeek = 7;

const PlayerPort& Player() { return engine::Global<PlayerPort>(); }

}  // namespace

namespace UtilTime {

int64_t GetCurServerTime() {
  // A login time beyond the calendar's end stays there as time passes, rather than coming back at its start.
  return Numerics::SaturatingAdd(Player().serverTime(),
                                 static_cast<int64_t>(static_cast<float>(Time::RealNow()) - Player().initTime()));
}

int GetSecondsLeft(int64_t targetServerTime) {
  return static_cast<int>(static_cast<uint64_t>(targetServerTime) - GetCurServerTime());
}

int GetMinutesLeft(int64_t targetServerTime) { return GetSecondsLeft(targetServerTime) / kMinute; }
int GetHoursLeft(int64_t targetServerTime) { return GetSecondsLeft(targetServerTime) / kHour; }
int GetDaysLeft(int64_t targetServerTime) { return GetSecondsLeft(targetServerTime) / kDay; }

int GetDaysLeft(int weekDay) {
  const int days = ((weekDay + kDaysInWeek) % kDaysInWeek - Player().dayOfWeek() + kDaysInWeek) % kDaysInWeek;
  return days == 0 ? kDaysInWeek : days;
}

int NearestDay(std::span<const int> weekOpen) {
  // Counted from today around the week. Taking only a later day of this week would give Sunday (7) once this week's
  // open days are over, when today is the last listed day but one, or for a single listed day, and the chapter's next
  // open day and the shop's refresh countdown would name a day that is not open.
  const auto nearest = std::ranges::min_element(weekOpen, {}, [](int day) { return GetDaysLeft(day); });
  return nearest == weekOpen.end() || *nearest == 0 ? kDaysInWeek : *nearest;
}

std::string ConvertServerTimeToString(int64_t serverTime, std::string_view timeFormat) {
  _time = UtilGame::ConvertIntDateTime(static_cast<double>(serverTime));
  return _time.ToString(timeFormat);
}

int64_t DateTimeToUnixTimestamp(DateTime time) {
  return (time - DateTime::LocalEpoch()).ticks / TimeSpan::kTicksPerSecond;
}

std::string GetMinutsAndSecondsString(int totalSeconds, std::string_view format) {
  const int seconds = std::max(totalSeconds, 0);
  return Format(format, seconds % kMinute, seconds % kHour / kMinute, seconds / kHour);
}

Routine UpdateTimePerSecond(int64_t targetServerTime, Action<const std::string&> action, std::string format) {
  while (true) {
    const int secondsLeft = GetSecondsLeft(targetServerTime);
    action(GetMinutsAndSecondsString(secondsLeft, format));
    if (secondsLeft <= 0) co_return;
    co_await engine::Seconds(1);
  }
}

}  // namespace UtilTime

DateTime UtilGame::ConvertIntDateTime(double d) {
  // A server time that no calendar holds reads as its first or its last day, in whole seconds so that rounding stays
  // inside, rather than failing the whole command that carries it.
  const DateTime epoch = DateTime::LocalEpoch();
  const auto wholeSeconds = [](TimeSpan span) { return static_cast<double>(span.ticks / TimeSpan::kTicksPerSecond); };
  return epoch.AddSeconds(std::clamp(d, wholeSeconds(DateTime() - epoch), wholeSeconds(DateTime::MaxValue() - epoch)));
}

int UtilGame::CompareDateTime(DateTime x, DateTime y) { return x > y ? 1 : x < y ? -1 : 0; }

void UtilGame::DOTimer(float time, Action<> action) { engine::Tweens::DelayedCall(time, std::move(action)); }

std::string UtilNorra::TimeFormatString(int totalSecond, int lowCount, int upCount) {
  constexpr int kUnits[] = {1, kMinute, kHour};
  std::string text;
  for (int field = std::min(upCount, 3); field > 0; --field) {
    const int unit = kUnits[field - 1];
    const int value = totalSecond / unit;
    totalSecond %= unit;
    if (text.empty() && value == 0 && field > lowCount) continue;
    if (!text.empty()) text += ':';
    text += Format(unit == kHour ? "{0}" : "{0:00}", value);
  }
  return text;
}

}  // namespace vorda
