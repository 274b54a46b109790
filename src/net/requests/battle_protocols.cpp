#include "net/requests/battle_protocols.h"

#include "design/stages/stage_config.h"
#include "net/ports.h"
#include "net/transport/pack_util.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

/// A finished battle reports once and then waits, so after any refusal it must be left some other way.
void LeaveBattle() { engine::Global<NetPorts>().leaveFailedBattle(); }

}  // namespace

void LineupProtocol::SendRPC(Action<Command&, ErrCode> answered, const Game::LineupData& data) {
  Send(std::move(answered), data);
}

void BattlePlayProtocol::SendRPC(int playID) {
  if (!TakeLock(nullptr)) return;
  // The mark stays cleared whatever the answer, even when the session turns the report away.
  PlayerResources::Instance()->NewFinishedHash.insert(playID);
  Dispatch(playID);
}

void StageStartProtocol::SendRPC(Action<> callback) {
  const StageConfig* stage = engine::Global<NetPorts>().loadingStage();
  if (!stage) return;
  const int stageID = stage->id;
  const Handle<PlayerResources> store = PlayerResources::Instance();
  // Both also when an earlier start is still unanswered: the result screens compare with them.
  store->_FirstReward = !store->IsStagePassed(stageID);
  Send(callback, stageID);
  store->SavePlayerDataBeforeBattle();
}

void StageEndProtocol::SendRPC(Action<> callback, const Game::StageEndData& data) { Send(callback, data); }

void StageEndProtocol::OnFailure(Command& cmd, ErrCode ec) {
  Request::OnFailure(cmd, ec);
  LeaveBattle();
}

void ChapterStarAwardProtocol::SendRPC(Action<> callback, int chapterID, int index) {
  Send(callback, Game::ChapStarAwardReq{.ChapID = chapterID, .Pos = index});
}

void WantedUpdateProtocol::SendRPC(Action<> callback, const Game::MufuRefreshData& data) { Send(callback, data); }

void WantedStartProtocol::SendRPC(Action<> callback, const Game::MufuStartData& data) {
  if (!TakeLock(std::move(callback))) return;
  Dispatch(data);
  // Also when the session turns the start away: only the lock keeps the snapshot as it was.
  PlayerResources::Instance()->SavePlayerDataBeforeBattle();
}

void WantedEndProtocol::SendRPC(Action<> callback, const Game::MufuEndData& data) { Send(callback, data); }

void WantedEndProtocol::OnFailure(Command& cmd, ErrCode ec) {
  Request::OnFailure(cmd, ec);
  LeaveBattle();
}

void WantedGetGiftProtocol::SendRPC(Action<> callback, int mufuLevel) { Send(callback, mufuLevel); }

void PVPRefreshProtocol::SendRPC(Action<> callback) { Send(callback, {}); }

void PVPStartProtocol::SendRPC(Action<> callback, int64_t targetID) { Send(callback, targetID); }

void PVPResultProtocol::SendRPC(Action<> callback, const Game::PvPEndReq& result) { Send(callback, result); }

void PVPResultProtocol::OnFailure(Command& cmd, ErrCode ec) { LeaveBattle(); }

void PVPGetRewardProtocol::SendRPC(int rankID, Action<> callback) { Send(callback, rankID); }

void GetPVPRankProtocol::SendRPC(Action<const std::vector<Game::PvPPlayerDataWrap>&, int> callback) {
  Send(callback, {});
}

void GetPVPRankProtocol::GetResult(const std::vector<Game::PvPPlayerDataWrap>& result, int selfRank) {
  Complete(result, selfRank);
}

void GetPVPTargetProtocol::SendRPC(Action<> callback, bool realSend) {
  if (realSend) {
    Send(std::move(callback), {});
  } else {
    StoredCallback() = std::move(callback);
  }
}

void GetPVPTargetProtocol::GetTargets() { Complete(); }

void GetPVPTargetProtocol::OnSuccess(Command& cmd) {}

}  // namespace vorda
