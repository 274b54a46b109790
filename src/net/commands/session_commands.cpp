#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "net/commands/client_cmds.h"
#include "net/requests/login_protocol.h"
#include "net/session/player_net_work.h"
#include "net/session/session_host.h"
#include "net/transport/net_log.h"
#include "net/transport/simple_rpc.h"
#include "player/player_resources.h"

namespace vorda {

ClientCmds::ClientCmds(SimpleRPC& rpc) : rpc(rpc) {}

void ClientCmds::HeartBeat(Command& cmd, int64_t ServerTime) {
  rpc.HeartBeatCallBack();
  PlayerResources::Instance()->SetSeverTime(ServerTime);
}

void ClientCmds::SessionKeyAck(Command& cmd, int64_t serverykey) {
  PlayerNetWork::Instance()->RefreshEncryptKey(serverykey);
  LoginProtocol::SendLoginRPC();
}

void ClientCmds::LoginSuccess(Command& cmd, const Game::PlayerWrap& player) {
  PlayerNetWork::Instance()->RefreshLoginData(player);
  LoginProtocol::SuccessCallback();
  WorldEvent::Dispatcher(EventConfig::UPDATE_BACKPACK);
}

void ClientCmds::LoginFailed(Command& cmd, int16_t errorCode, const std::string& errMsg) {
  L::Error("ClientCmds.LoginFailed, errorCode={0}, errMsg={1}", errorCode, errMsg);
  LoginProtocol::FailedCallback(errorCode);
}

void ClientCmds::LoginFinishNtf(Command& cmd) { SessionHost::Current().SetHasLogin(true); }

void ClientCmds::KickOffLineNtf(Command& cmd, int16_t reason) {
  PlayerNetWork::Instance()->lec = static_cast<LogoutErrCode>(reason);
}

void ClientCmds::ClientOperateAck(Command& cmd, int16_t OpID, int16_t SeqID, int32_t Ret) {
  cmd.SetSeqID(SeqID);
  rpc.CallAck(cmd, OpID, Ret);
}

}  // namespace vorda
