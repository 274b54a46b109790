#include "net/requests/excursion_protocols.h"

#include "net/session/lua_net.h"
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

void TokoyoGoProtocol::SendRPC(Action<const Game::TokoyoGoResp&> callback, int level, bool isAuto) {
  // It has no record, so it is written the way a script would write it.
  const auto body = LuaNet::GetPacket();
  body->PutInt(level);
  body->PutBool(isAuto);
  Send(callback, Argument::FromBody(*body));
}

void TokoyoGoProtocol::Response(const Game::TokoyoGoResp& response) { Complete(response); }

void TokoyoRetreatProtocol::SendRPC(Action<> callback, int level) { Send(callback, level); }

void TokoyoGetAwardProtocol::SendRPC(Action<> callback, int level, int star) {
  Send(callback, Game::TokoyoAwardRequest{.Level = level, .AwardID = star});
}

}  // namespace vorda
