/*
 * Takes the pushes that set up and keep a session: heartbeat, key exchange, login and its outcome,
 * and the kick. Login runs through several handlers, with the server's key answered by the login
 * request and the player data loaded before the waiting login code is called back. The remaining
 * handlers pass messages and analytics to the session host, the store or the net ports, and hand
 * operation results back to the RPC object given at construction.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "net/commands/client_cmds.h"
#include "net/ports.h"
#include "net/requests/login_protocol.h"
#include "net/session/player_net_work.h"
#include "net/session/session_host.h"
#include "net/transport/net_log.h"
#include "net/transport/simple_rpc.h"
#include "player/player_resources.h"

namespace vorda {

ClientCmds::ClientCmds(SimpleRPC& rpc) : _rpc(rpc) {}

void ClientCmds::HeartBeat(Command& cmd, int64_t ServerTime) {
  _rpc.HeartBeatCallBack();
  PlayerResources::Instance()->SetSeverTime(ServerTime);
}

void ClientCmds::SessionKeyAck(Command& cmd, int64_t serverykey) {
  // The key must be in place before the login request is sent; in the other order the request
  // would leave under the earlier key.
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

void ClientCmds::LoginQueueNtf(Command& cmd, const Game::LoginQueueData& data) {
  engine::Global<NetPorts>().showLoginQueue(data.Seq);
}

void ClientCmds::LoginFinishNtf(Command& cmd) { SessionHost::Current().SetHasLogin(true); }

void ClientCmds::KickOffLineNtf(Command& cmd, int16_t reason) {
  // Just records the reason, cast without a range check; nothing is closed here.
  PlayerNetWork::Instance()->lec = static_cast<LogoutErrCode>(reason);
}

void ClientCmds::ServerDateNtf(Command& cmd, int64_t NextDayTime, int32_t weekNumber) {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  store->SakuraTicketTotalTime = NextDayTime;
  store->serverWeek = weekNumber;
}

void ClientCmds::MDResultNtf(Command& cmd, const Game::MDResultData& data) {
  // An empty list means no differing files, so no toast. For two names, a and b, the text shows
  // the count 2 and "a;b".
  if (data.Name.empty()) return;
  SessionHost::Current().ShowToast(
      fmt::format("CSV 本地与服务器异同数：{}\r\n(错误文件:{};)", data.Name.size(), fmt::join(data.Name, ";")));
}

void ClientCmds::ShowMsgNtf(Command& cmd, const std::string& data) { SessionHost::Current().ShowToast(data); }

void ClientCmds::UserMsgNtf(Command& cmd, const Game::UserMsgData& data) { PlayerResources::Instance()->AddMsg(data); }

void ClientCmds::ShenCeDataNtf(Command& cmd, const std::string& data) {
  engine::Global<NetPorts>().uploadSensorData(data);
}

void ClientCmds::AFEventNtf(Command& cmd, const Game::AFEventWrap& data) {
  std::map<std::string, std::string> values;
  // When a key repeats, the last value wins. The map also sorts by key, so the wire order is lost.
  for (const Game::StringKVWrap& pair : data.Data.StringMap) values.insert_or_assign(pair.Key, pair.Value);
  engine::Global<NetPorts>().sendAttributionEvent(data.Event, values);
}

// The game takes these and does nothing with them; a hot-fix may.

void ClientCmds::PlayerError(Command& cmd, int32_t errorCode) {}

void ClientCmds::GameVersionError(Command& cmd, const std::string& serverGameVersion) {}

void ClientCmds::ServerVersionAck(Command& cmd, const Game::VersionData& data) {}

void ClientCmds::DayChangeNtf(Command& cmd) {}

void ClientCmds::FCMRemindNtf(Command& cmd, const Game::FCMRemindWrap& data) {}

void ClientCmds::ClientOperateAck(Command& cmd, int16_t OpID, int16_t SeqID, int32_t Ret) {
  // The sequence number arrives in the payload, so it is put on the command before CallAck
  // receives that command.
  cmd.SetSeqID(SeqID);
  _rpc.CallAck(cmd, OpID, Ret);
}

}  // namespace vorda
