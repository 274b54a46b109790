// A feature's share of the stand-in, run without a connection.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "design/heroes/favor_config.h"
#include "design/heroes/hero_config.h"
#include "devserver/handler.h"
#include "devserver/server/account_store.h"
#include "engine/io/encoding.h"
#include "engine/object/time.h"
#include "net/records/hero_records.h"
#include "net/records/profile_records.h"
#include "net/records/stage_records.h"
#include "net/transport/command.h"
#include "support/bundles.h"
#include "support/isolation.h"
#include "support/time_zone.h"

namespace vorda::devserver {

/// 2024-03-13 12:00 UTC.
inline constexpr int64_t kWednesdayNoon = 1'710'331'200;

/// All the favor she has gathered, that of the levels she has risen through included.
inline int GatheredFavor(const Game::HeroData& hero) {
  const int type = HeroConfig::_()->GetData(hero.HeroID)->FavorType;
  int gathered = hero.Favorability;
  for (int level = 1; level <= hero.FavorLevel; ++level) {
    if (const FavorConfig* row = FavorConfig::GetData(type, level))
      gathered += row->BaseNeedValue + row->ExtraNeedValue;
  }
  return gathered;
}

/// Runs the handler of that request on the arguments, in place of the pushes of the last.
template <class... Args>
void HandleRequest(Context& context, int16_t code, const Args&... arguments) {
  context.pushes.clear();
  for (const Feature& feature : Registration::All()) {
    for (const Route& request : feature.requests) {
      if (request.code != code) continue;
      Packet body;
      (PackUtil::Pack(body, arguments), ...);
      body.SetPosition(0);
      ServeRoute(request, context, body);
    }
  }
}

/// The code that the handler of that request refuses it with; success when it does not.
template <class... Args>
ErrCode RefusalOf(Context& context, int16_t code, const Args&... arguments) {
  try {
    HandleRequest(context, code, arguments...);
  } catch (const Refusal& refused) {
    return refused.code;
  }
  return ErrCode::SUCCESS;
}

class StandInTest : public testing::Test {
 protected:
  // The stand-in runs beside the game, on the same clock: its game days are those of the machine's time zone, here UTC.
  test::TimeZone zone{"UTC0"};

  StandInTest() {
    test::StartBundles();
    engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kWednesdayNoon));
  }

  /// A new account of that name, as the server fills it in and logs it in.
  void LogIn(const std::string& name) {
    context.account = AccountStore(test::ScratchFolder()).Create(name + "@betapt");
    ComeBack();
  }

  /// Makes the bonds of heroines of every race grow that many per cent faster, as a growth road of many such nodes
  /// would.
  void RaiseEveryBond(int percent) {
    Game::LimitData& limits = context.Player().Limits;
    limits.HumanFavorRatio = limits.GhostFavorRatio = limits.DevilFavorRatio = limits.RareHumanFavorRatio = percent;
  }

  /// Logs the same account in again.
  void ComeBack() {
    context.pushes.clear();
    for (const Feature& feature : Registration::All()) {
      if (feature.onLogin) feature.onLogin(context);
    }
  }

  /// A heartbeat of the player who has logged in.
  void Beat() {
    context.pushes.clear();
    for (const Feature& feature : Registration::All()) {
      if (feature.onBeat) feature.onBeat(context);
    }
  }

  /// Starts the stage and reports it with every wave cleared, or none, fought by the first team; each card comes out
  /// with `hpLeft` of her 1000 HP, or reports none.
  void Fight(int stageID, bool win = true, int hpLeft = -1) {
    Handle(ServerCSCmdsCodes::START_STAGE, int32_t{stageID});
    const auto [start] = Pushed<Game::StageStartData>(ClientCmdsCodes::STAGE_START_OK);
    Game::StageEndData report{.StageID = stageID,
                              .CompleteWave = static_cast<int16_t>(win ? start.WaveDrops.size() : 0)};
    for (const int uid : context.Player().Lineup.front().CardUID) {
      report.CardData.push_back({.CardUID = uid, .MaxHp = hpLeft < 0 ? 0 : 1000, .CurHp = std::max(hpLeft, 0)});
    }
    engine::Bytes record(sizeof(int32_t));
    std::memcpy(record.data(), &start.BattleSeed, sizeof(int32_t));
    report.Data.Data = engine::Encoding::Gzip(record);
    Handle(ServerCSCmdsCodes::END_STAGE, report);
  }

  /// The codes of the pushes of the last request, login or heartbeat, in order.
  std::vector<int16_t> PushCodes() const {
    std::vector<int16_t> codes;
    for (const PooledPacket& push : context.pushes) {
      push->SetPosition(0);
      codes.push_back(Command::Read(*push).Opcode());
    }
    return codes;
  }

  /// The payloads of every push of that code, in order.
  template <class... Payload>
  std::vector<std::tuple<Payload...>> AllPushed(int16_t code) const {
    std::vector<std::tuple<Payload...>> found;
    for (const PooledPacket& push : context.pushes) {
      push->SetPosition(0);
      if (Command::Read(*push).Opcode() == code) found.push_back({PackUtil::Unpack<Payload>(*push)...});
    }
    return found;
  }

  /// The payload of the one push of that code.
  template <class... Payload>
  std::tuple<Payload...> Pushed(int16_t code) const {
    const std::vector<std::tuple<Payload...>> found = AllPushed<Payload...>(code);
    EXPECT_THAT(found, testing::SizeIs(1)) << code;
    return found.empty() ? std::tuple<Payload...>{} : found.front();
  }

  /// Runs the handler of that request on the arguments.
  template <class... Args>
  void Handle(int16_t code, const Args&... arguments) {
    HandleRequest(context, code, arguments...);
  }

  /// The code that the handler of that request refuses it with; success when it does not.
  template <class... Args>
  ErrCode RefusalOf(int16_t code, const Args&... arguments) {
    return devserver::RefusalOf(context, code, arguments...);
  }

  Context context;
};

}  // namespace vorda::devserver
