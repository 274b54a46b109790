#include "core/deployment/session_settings.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "engine/object/enum_names.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "net/requests/login_protocol.h"
#include "net/session/player_net_work.h"
#include "net/session/session_host.h"
#include "net/transport/simple_rpc.h"
#include "player/ports.h"

namespace vorda {
namespace {

/// A reconnect that took more steps than this was long enough for the player to want to hear of its success.
constexpr int kQuietReconnectCount = 2;
/// A server that ends each new connection by a frame too large to take is given up on after as many connections as
/// this, as one that cannot be reached is: about as long as the reconnect clock waits for one.
constexpr int kMostStreamFaultsInARow = 3;

/// Null when the server gave no reason, and the connection is worth making again.
const char* KickOffTextKey(LogoutErrCode reason) {
  switch (reason) {
    case LogoutErrCode::LOGOUTERRCODE_REPEAT: return "LOGOUTERRCODE_REPET";  // Spelt as in the localisation data.
    case LogoutErrCode::LOGOUTERRCODE_BAN: return "LOGOUTERRCODE_BAN";
    case LogoutErrCode::LOGOUTERRCODE_CRASH: return "LOGOUTERRCODE_CRASH";
    case LogoutErrCode::LOGOUTERRCODE_INHERIT: return "LOGOUTERRCODE_INHERIT";
    default: return nullptr;
  }
}

}  // namespace

void PlayerNetWork::onDisconnect() {
  // A message sent on a closed channel raises the event again, with nothing left to lose. Taken for a connection that
  // never came up, it would start a whole new login: behind the login screen, once the session has been ended.
  if (_bWaitReturnToLogin || (_NStatus == NStatus::UnConnect && !dialing)) return;

  SessionHost& host = SessionHost::Current();
  WorldEvent::Dispatcher(EventConfig::NETWORK_DISCONNECT);
  Log::Error("PlayerNetWork.onDisconnect, cannot connect to server");
  host.SetHasLogin(false);
  if (dialing) return OnFirstConnectFailed();
  if (_NStatus == NStatus::UnConnect) return;  // A listener has ended the session.

  _NStatus = NStatus::UnConnect;
  if (const char* key = KickOffTextKey(std::exchange(lec, LogoutErrCode::LOGOUTERRCODE_UNKNOWN))) {
    const std::string text = host.Localize(key);
    host.ShowToast(text);
    ShowReturnLoginUIMsg(text);
  } else if (_rpc->StreamFaultsInARow() >= kMostStreamFaultsInARow) {
    GiveUp();
  } else {
    BeginReconnecting();
  }
}

void PlayerNetWork::BeginReconnecting() {
  _bReconnect = true;
  _reconnectCount = 0;
  StartReconnect();
}

void PlayerNetWork::StartReconnect() {
  if (!_bReconnect || _bWaitReturnToLogin) return;
  _NStatus = NStatus::UnConnect;
  // The tutorial's steps cannot be picked up halfway.
  if (SessionHost::Current().IsGuideShowing() || !_netAddress) return GiveUp();
  ReconnectToGame();
}

void PlayerNetWork::ReconnectToGame() {
  ShowNetBusyView();
  _rpc->Reconnect(Bind(this, &PlayerNetWork::ReconnectSuccessfully), Bind(this, &PlayerNetWork::ReconnectFailed));
}

void PlayerNetWork::ReconnectFailed() { StartReconnect(); }

// The clock runs on through the login on the new connection: a server that takes the connection and then never
// answers is as gone as one that refuses it.
bool PlayerNetWork::IsOffline() const { return (_bReconnect && _NStatus == NStatus::UnConnect) || loggingInAgain; }

bool PlayerNetWork::AdvanceReconnectClock() {
  if (!IsOffline() || _bWaitReturnToLogin) return true;
  // The frame's game time as the engine counts it, which stops at a third of a second: a frame that stalls for longer
  // adds only that, as it does to every timer of the game. A high time scale can still make a frame longer than a
  // step, and it counts one.
  _reconnectTimeElapsed += Time::Delta();
  if (_reconnectTimeElapsed < _reconnectTimeInterval) return true;
  _reconnectTimeElapsed -= _reconnectTimeInterval;
  if (++_reconnectCount <= _maxReconnectCount) return true;
  GiveUp();
  return false;
}

void PlayerNetWork::GiveUp() {
  if (_rpc) _rpc->Disconnect(true);
  ShowReturnLoginUIMsg(SessionHost::Current().Localize("DisconnectTips"));
}

void PlayerNetWork::ReconnectSuccessfully() {
  Log::Info("ReconnectSuccessfully");
  _rpc->RefreshEncryptKey(engine::ToBytes(SessionSettings::Instance().initialKey), false);
  _rpc->SetConnectAction(nullptr, Bind(this, &PlayerNetWork::onDisconnect));

  const bool tookLong = _reconnectCount > kQuietReconnectCount;
  _NStatus = NStatus::Connect;
  _bReconnect = false;
  _reconnectCount = 0;
  loggingInAgain = true;

  _LoginUserData.SetIsReconnect(!m_normalLoginAfterReconnect);
  _loginSuccessCallback = Bind(this, [this, tookLong] { ReconnectLoginSuccessfully(tookLong); });
  _loginFailCallback = Bind(this, &PlayerNetWork::ReconnectLoginFailed);
  LoginSender()();
}

void PlayerNetWork::ReconnectLoginSuccessfully(bool tookLong) {
  loggingInAgain = false;
  SessionHost& host = SessionHost::Current();
  if (tookLong) host.ShowFloatingTip(host.Localize("ReconnectSuccTips"));
  CloseNetBusyView();
  ReConnectSuccess();
  m_normalLoginAfterReconnect = false;
  WorldEvent::Dispatcher(EventConfig::NETWORK_RECONNECT_SUCCESS);
}

void PlayerNetWork::ReconnectLoginFailed(int16_t errCode) {
  _rpc->Disconnect(true);
  SessionHost& host = SessionHost::Current();
  const auto reason = static_cast<LoginErrCode>(errCode);
  // The server has forgotten the session. A normal login starts a new one, which a running battle would not survive.
  // It is tried once: a normal login refused in the same way would otherwise be dialled again and again for ever.
  if (reason == LoginErrCode::LOGIN_ERR_NO_USER && !m_normalLoginAfterReconnect && !host.IsInBattle()) {
    m_normalLoginAfterReconnect = true;
    // Dialled at once, whatever is on screen; the reconnect clock times it, and a failed attempt goes on as any other.
    _bReconnect = true;
    _reconnectCount = 0;
    _NStatus = NStatus::UnConnect;
    ReconnectToGame();
  } else {
    m_normalLoginAfterReconnect = false;
    ShowReturnLoginUIMsg(host.Localize(engine::EnumName(reason)));
  }
}

void PlayerNetWork::ShowReturnLoginUIMsg(const std::string& msg) {
  CloseNetBusyView();
  _bReconnect = false;
  _bWaitReturnToLogin = true;
  // Cancel leaves as OK does: a session ended here is never taken up again, and a dialog that only closed would leave
  // the game on a dead connection with no way back to one.
  const Action<> leave = Bind(this, [this] {
    Disconnect();
    LoginProtocol::ReturnLoginUI();
  });
  SessionHost::Current().ShowNetworkDialog(msg, leave);
}

void PlayerNetWork::Disconnect() {
  if (_rpc) _rpc->Disconnect(true);
  CloseNetBusyView();
  SessionHost::Current().SetHasLogin(false);
  CleanDatas();
}

void PlayerNetWork::DisconnectAndReturnToLogin() {
  engine::Global<PlayerPorts>().setWelcomeDone(false);
  Disconnect();
  LoginProtocol::ReturnLoginUI();
}

}  // namespace vorda
