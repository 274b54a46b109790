/*
 * Sends most of these requests as one argument or record through the shared Send, while
 * TokoyoGoProtocol::SendRPC takes the lock and writes its packet itself. Such a step ends in
 * Response with its result, or in its refusal handler, which runs when the step does not go out or
 * fails.
 */
#include "net/requests/excursion_protocols.h"

#include "engine/object/global.h"
#include "net/session/lua_net.h"
#include "net/session/player_net_work.h"
#include "net/transport/pack_util.h"

namespace vorda {

void OllaStartProtocol::SendRPC(Action<Command&, ErrCode> callback, const Game::OllaStageStartReq& request) {
  Send(callback, request);
}

void OllaAreaSelectProtocol::SendRPC(Action<Command&, ErrCode> callback, const Game::OllaAreaSelectReq& request) {
  Send(callback, request);
}

void OllaRefreshProtocol::SendRPC(Action<Command&, ErrCode> callback, int stageID) { Send(callback, stageID); }

void OllaGiveupProtocol::SendRPC(Action<Command&, ErrCode> callback, int stageID) { Send(callback, stageID); }

void TokoyoGoProtocol::SendRPC(Action<const Game::TokoyoGoResp&> callback, int level, bool isAuto, Action<> refused) {
  const bool locked = TakeLock(std::move(callback));
  if (!locked || !PlayerNetWork::Instance()->Accepts(ServerCSCmdsCodes::TOKOYO_GO)) {
    if (refused) refused();
    return;
  }
  // It has no record, so it is written and sent the way a script sends a request.
  const auto body = LuaNet::GetPacket();
  // The body follows this order, level first and then the flag: level 3 on auto is the int 3, then
  // the bool true.
  body->PutInt(level);
  body->PutBool(isAuto);
  LuaNet::SendRPC(ServerCSCmdsCodes::TOKOYO_GO, *body, true);
  engine::ForgetAtReset<refusedCallback>();
  // Stored only after the step has gone out, so a second step turned away above leaves the handler
  // of the one under way in place.
  refusedCallback = std::move(refused);
}

void TokoyoGoProtocol::OnFailure(Command& cmd, ErrCode ec) {
  Request::OnFailure(cmd, ec);
  // The field is emptied before the handler runs, so a handler that sends another step does not
  // lose the one it has just stored.
  const Action<> refused = std::exchange(refusedCallback, nullptr);
  if (refused) refused();
}

void TokoyoGoProtocol::Response(const Game::TokoyoGoResp& response) { CompleteAndUnlock(response); }

void TokoyoRetreatProtocol::SendRPC(Action<> callback, int level) { Send(callback, level); }

// The star travels as AwardID: level 3 and star 2 give a record of Level 3, AwardID 2.
void TokoyoGetAwardProtocol::SendRPC(Action<> callback, int level, int star) {
  Send(callback, Game::TokoyoAwardRequest{.Level = level, .AwardID = star});
}

}  // namespace vorda
