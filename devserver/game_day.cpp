#include "devserver/game_day.h"

#include "design/game_design.h"
#include "design/global_design_config.h"

namespace vorda::devserver {

DateTime GameDayStart(int64_t serverTime) {
  GameDesign::Init();
  const auto changeHour = static_cast<double>(GlobalDesignConfig::_()->DayChangeClock);
  return DateTime::LocalEpoch()
      .AddSeconds(static_cast<double>(serverTime))
      .AddHours(-changeHour)
      .Date()
      .AddHours(changeHour);
}

int64_t GameDayOf(int64_t serverTime) { return (GameDayStart(serverTime).Date() - DateTime(1970, 1, 1)).Days(); }

}  // namespace vorda::devserver
