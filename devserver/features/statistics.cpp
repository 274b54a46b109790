// What the client reports of its use: statistics records and shared screenshots; what it is asked to pass on to the
// attribution and analytics services at each login; and the counts of the player's profile.
#include <set>

#include "devserver/handler.h"
#include "net/records/common_records.h"
#include "net/records/profile_records.h"

namespace vorda::devserver {
namespace {

/// The statistics are only acknowledged: the stand-in keeps no analytics.
void StatLog(Context&, const Game::StatLogData&) {}

void ShareSuccess(Context& context) { context.Push<&IClientCmds::ShareCountNtf>(++context.account.shareCount); }

/// Counts the cards that she holds, and the kinds of card among them; whether either has changed.
bool CountCards(Game::PlayerWrap& player) {
  std::set<int32_t> kinds;
  for (const Game::CardData& card : player.Cards) kinds.insert(card.CardID);
  Game::PlayerStatisticsData& counts = player.Statistics;
  const auto total = static_cast<int32_t>(player.Cards.size());
  const auto distinct = static_cast<int32_t>(kinds.size());
  const bool changed = counts.TotalCard != total || counts.DistinctCard != distinct;
  counts.TotalCard = total;
  counts.DistinctCard = distinct;
  return changed;
}

void PushStatistics(Context& context) { context.Push<&IClientCmds::StatisticsDataNtf>(context.Player().Statistics); }

/// A sample account that starts well into the game has fought each stage that she has cleared.
void Prepare(Account& account) {
  account.player.Statistics.TotalPve = static_cast<int32_t>(account.player.Stages.size());
  CountCards(account.player);
}

/// Cards come by many roads; the profile learns of them within a heartbeat.
void Beat(Context& context) {
  if (CountCards(context.Player())) PushStatistics(context);
}

void CountStageBattle(Context& context, const Game::StageEndData&, const Game::PvEBattleResult&) {
  ++context.Player().Statistics.TotalPve;
  CountCards(context.Player());
  PushStatistics(context);
}

void OnLogin(Context& context) {
  CountCards(context.Player());
  context.Push<&IClientCmds::ShareCountNtf>(context.account.shareCount);
  const Game::AFEventWrap attribution{.Event = "pelm_login_server",
                                      .Data = {.StringMap = {{"server", std::to_string(context.Player().ServerID)}}}};
  context.Push<&IClientCmds::AFEventNtf>(attribution);
  context.Push<&IClientCmds::ShenCeDataNtf>(std::string(R"({"event":"login"})"));
}

const Registration kStatistics({.requests = {{ServerCSCmdsCodes::STAT_LOG, StatLog},
                                             {ServerCSCmdsCodes::SHARE_SUCCESS, ShareSuccess}},
                                .onCreate = Prepare,
                                .onLogin = OnLogin,
                                .onBeat = Beat,
                                .onStageEnded = CountStageBattle});

}  // namespace
}  // namespace vorda::devserver
