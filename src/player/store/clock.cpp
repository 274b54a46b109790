#include "core/math/numerics.h"
#include "core/time/util_time.h"
#include "design/global_design_config.h"
#include "engine/object/time.h"
#include "player/player_resources.h"
#include "player/ports.h"

namespace vorda {
namespace {

constexpr int kFirstHourOfDay = 5;

float RunTime() { return static_cast<float>(Time::RealNow()); }

}  // namespace

void PlayerResources::SetSeverTime(int64_t tm) {
  _TM = tm;
  _TMLocal = RunTime();
}

int64_t PlayerResources::UpdateServerTime() const { return _TM; }

int64_t PlayerResources::CurServerTime() const {
  // A heartbeat beyond the calendar's end stays there as time passes, rather than coming back at its start.
  return Numerics::SaturatingAdd(_TM, static_cast<int64_t>(RunTime() - _TMLocal));
}

DateTime PlayerResources::Now() const { return UtilGame::ConvertIntDateTime(_TM); }

int PlayerResources::DayOfWeek() const {
  // Five hours back, taken on the weekday: the calendar's first hours have no earlier day to go back to, and still
  // belong to the Sunday before them.
  const DateTime now = Now();
  return now.Hour() < kFirstHourOfDay ? (now.DayOfWeek() + 6) % 7 : now.DayOfWeek();
}

bool PlayerResources::isNight() const {
  _isnight = [this] {
    if (const PlayerPorts& ports = engine::Global<PlayerPorts>(); !ports.isTutorialOver()) {
      using enum GuideBigStepConfig::WorldDayNight;
      const GuideBigStepConfig::WorldDayNight forced = ports.tutorialDayNight();
      if (forced != None) return forced == ForceNight;
    }
    const int hour = Now().Hour();
    return hour < GlobalDesignConfig::DayBegin() || hour >= GlobalDesignConfig::DayEnd();
  }();
  return _isnight;
}

int64_t PlayerResources::ServerTime() const { return _initservertime; }

float PlayerResources::InitTime() const { return _initclienttime; }

void PlayerResources::NotifyPoint(const Game::PokeData& data) { PokeNextTime = data.PokeNextTime; }

void PlayerResources::RefreshPoke(int times) { pokeCount = times; }

float PlayerResources::pokeCDTime() const {
  _pokeCDTime = static_cast<float>(std::max<int64_t>(PokeNextTime - CurServerTime(), 0));
  return _pokeCDTime;
}

bool PlayerResources::IsMax() const { return pokeCount >= GlobalDesignConfig::PokeRewardTimesMax; }

}  // namespace vorda
