// The pushes around battles: stages, the arena, the walking trader, exploration and the outing.
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "net/commands/client_cmds.h"
#include "net/ports.h"
#include "net/requests/battle_protocols.h"
#include "net/requests/excursion_protocols.h"
#include "player/arena/pvp_model.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

Handle<PlayerResources> Store() { return PlayerResources::Instance(); }

/// The fifth battle of an arena series ends it, and the next series starts unfought.
constexpr std::size_t kSeriesLength = 5;

}  // namespace

// Battle

void ClientCmds::StageStartOK(Command& cmd, const Game::StageStartData& data) { Store()->_StageStartData = data; }

// DropList is also written by PvPBattleResultNtf, so it holds the drops of the latest battle of
// either kind. FirstWinDropList is replaced on each result too, so an empty FPassDrops clears the
// earlier one.
void ClientCmds::PveBattleResult(Command& cmd, const Game::PvEBattleResult& result) {
  engine::Global<NetPorts>().keepBattleResult(result);
  Store()->DropList = result.WaveDrops;
  Store()->FirstWinDropList = result.FPassDrops;
}

// Arena

void ClientCmds::PvPStart(Command& cmd, const Game::PvPStartData& data) { Store()->_pvpStarData = data; }

// GetTargets is given no data, so the model has to be filled before it is called.
void ClientCmds::PvPTargetNtf(Command& cmd, const Game::PvPPlayerDataList& data) {
  PVPModel::SetData(data.Data);
  GetPVPTargetProtocol::GetTargets();
}

void ClientCmds::PvPBattleResultNtf(Command& cmd, const Game::PvPBattleResult& data) {
  const Handle<PlayerResources> store = Store();
  store->PvPWins = data.Wins;
  store->Score = data.NowScore;
  // The size test must come first, as it guards the index. A pushed {1, 1, 1, 1, 1} is stored as
  // five zeros, while {1, 1, 1, 1, 0} stays as it came because its last battle is unfought.
  if (data.Wins.size() >= kSeriesLength && data.Wins[kSeriesLength - 1] != 0) {
    // Only the store's copy is cleared; its length stays, and the pushed data is untouched.
    std::ranges::fill(store->PvPWins, int16_t{0});
  }
  store->DropList = data.Items;
}

// With a stored season of -1, a push of 7 only records it; a later push of 8 raises seasonUpdate.
// The flag is never lowered here, and the comparison has to run before the new id overwrites the
// old one.
void ClientCmds::PvPSeasonNtf(Command& cmd, int32_t seasonID, int64_t seasonEndTime) {
  const Handle<PlayerResources> store = Store();
  // The store starts without a season, so the first push of a login is no change.
  if (store->season >= 0 && store->season != seasonID) store->seasonUpdate = true;
  store->season = seasonID;
  store->seasonEndTime = seasonEndTime;
}

void ClientCmds::PvPWinsNtf(Command& cmd, const Game::PlayerPvPWins& data) { Store()->PvPWins = data.PvPWins; }

void ClientCmds::TopRankListNtf(Command& cmd, const Game::TopListWrap& data) {
  GetPVPRankProtocol::GetResult(data.List, data.SelfRank);
}

void ClientCmds::TopRankNtf(Command& cmd, int32_t rank) { Store()->pvpRank = rank; }

// The walking trader

void ClientCmds::TriggerShopNtf(Command& cmd, int32_t walkID) { engine::Global<NetPorts>().setWalkShop(walkID); }

void ClientCmds::TriggerShopDataNtf(Command& cmd, const Game::WalkShopDataList& data) { Store()->walkShop = data.Data; }

// Unlike TriggerShopDataNtf, which replaces the whole list, this reads only the first record and
// patches the offers that match it. Without the early return, front() on an empty list would be
// undefined.
void ClientCmds::TriggerShopUpdateNtf(Command& cmd, const Game::WalkShopDataList& data) {
  if (data.Data.empty()) return;
  const Game::WalkShopData& bought = data.Data.front();
  for (Game::WalkShopData& offer : Store()->walkShop) {
    // Both ids must match, since either alone may be shared by several offers. BuyCount is
    // overwritten, not added to, so a repeated push does no harm, and a record without a match
    // adds no offer.
    if (offer.WalkID == bought.WalkID && offer.ShopID == bought.ShopID) offer.BuyCount = bought.BuyCount;
  }
}

// Exploration

void ClientCmds::TokoyoGoAck(Command& cmd, const Game::TokoyoGoResp& data) { TokoyoGoProtocol::Response(data); }

// The store is refreshed before the event goes out, so a listener that reads the store finds the
// new data.
void ClientCmds::TokoyoNtf(Command& cmd, const Game::TokoyoData& data) {
  Store()->RefreshTokoyo(data);
  WorldEvent::Dispatcher(EventConfig::ITEM_RESTORE_NTF, Any(data));
}

void ClientCmds::TokoyoCurrentLevelNtf(Command& cmd, int32_t level, int32_t oplevel) {
  Store()->dailyTokoyoLevel = level;
  Store()->operationTokoyoLevel = oplevel;
}

// The outing

void ClientCmds::OllaNtf(Command& cmd, const Game::OllaData& data) { Store()->UpdateOlla(data); }

void ClientCmds::OllaFinishNtf(Command& cmd, const Game::OllaFinishData& data) { Store()->UpdateOllaFinishData(data); }

void ClientCmds::OllaSelectFinishNtf(Command& cmd, const Game::OllaSelectFinishData& data) {
  Store()->UpdateOllaSelectFinishData(data);
}

void ClientCmds::OllaRecentDataNtf(Command& cmd, const Game::OllaRecentData& data) { Store()->_OllaRecentData = data; }

}  // namespace vorda
