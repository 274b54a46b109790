#include "net/session/player_net_work.h"

#include <limits>

#include "core/deployment/login_info.h"
#include "core/deployment/session_settings.h"
#include "core/ports.h"
#include "engine/io/http_request.h"
#include "engine/io/json.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "net/commands/client_cmds.h"
#include "net/commands/client_cmds_invoker.h"
#include "net/ports.h"
#include "net/requests/friend_protocols.h"
#include "net/requests/login_protocol.h"
#include "net/session/kx_protocol.h"
#include "net/session/session_host.h"
#include "net/transport/simple_rpc.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

/// A connection that never comes up is looked up and dialled again after a pause, a few times, and then given up on
/// with a tip: dialled again at once for as long as it failed, it would ask the gateway every frame while the login
/// screen waited for ever.
constexpr int kMaxConnectAttempts = 3;
constexpr float kConnectRetryDelay = 1;

std::optional<NetAddress> ReadGatewayAnswer(const std::string& text) {
  try {
    const engine::Data answer = engine::Json::Parse(text);
    const std::string ip = answer["ip"].AsString();
    const int64_t port = answer["port"].AsInteger();
    if (!ip.empty() && port > 0 && port <= std::numeric_limits<uint16_t>::max()) {
      return NetAddress{ip, static_cast<int>(port)};
    }
  } catch (const std::runtime_error&) {
    // An answer that is no address counts as no answer: the gateway is unreachable.
  }
  return std::nullopt;
}

}  // namespace

void PlayerNetWork::OnAwake() {
  KeepAcrossSceneLoads();
  // A second copy, which is gone by the end of the frame, leaves the port to the kept session.
  if (IsInstance()) engine::Global<PlayerPort>().userName = Bind(this, [this] { return _LoginUserData.username; });
  CleanDatas();
}

void PlayerNetWork::OnFrame() {
  if (!AdvanceReconnectClock() || !CheckAnswerTimes()) return;
  // The copy keeps the channel alive when one of its handlers replaces or drops it.
  if (const auto channel = _rpc) channel->Update();
}

void PlayerNetWork::CleanDatas() {
  // A gateway lookup still under way goes too: finishing after the session was ended, it would open a channel and log
  // in again behind the login screen, with nobody waiting for the answer.
  StopAllRoutines();
  _NStatus = NStatus::UnConnect;
  dialing = false;
  _bReconnect = false;
  loggingInAgain = false;
  _bWaitReturnToLogin = false;
  _reconnectCount = 0;
  unAckedRequests.clear();
  loginSentAt.reset();
  InitNoNeedAckOpCodeList();
  InitReSendOpCodeList();
  RegistKXProtocol();
  InitDHKeyExchange();
  CleanCallback();
}

bool PlayerNetWork::_Registed = engine::FirstValue<_Registed>(false);

void PlayerNetWork::RegistKXProtocol() {
  if (_Registed) return;
  KXProtocol::RegistEachRequestClass();
  _Registed = true;
}

void PlayerNetWork::InitDHKeyExchange() {
  if (!_dhMng) _dhMng.emplace();
}

void PlayerNetWork::CleanCallback() {
  _loginSuccessCallback = nullptr;
  _loginFailCallback = nullptr;
  _connectFailCallback = nullptr;
}

void PlayerNetWork::CleanDataBeforeDestroy() {
  CleanDatas();
  _netAddress.reset();
  _LoginUserData = {};
  if (_rpc) std::exchange(_rpc, nullptr)->Dispose();
}

void PlayerNetWork::LoginByUserData(bool recon, Action<> loginSuccess, Action<int16_t> loginFail,
                                    Action<> connectFail) {
  _LoginUserData.SetIsReconnect(recon);
  // The first login of a session is timed from its sending until the server answers it.
  _loginSuccessCallback = Bind(this, [this, done = std::move(loginSuccess)] {
    loginSentAt.reset();
    done();
  });
  _loginFailCallback = Bind(this, [this, refused = std::move(loginFail)](int16_t code) {
    loginSentAt.reset();
    refused(code);
  });
  _connectFailCallback = std::move(connectFail);
  connectAttempts = 0;
  Connect(LoginSender());
}

Action<> PlayerNetWork::LoginSender() {
  switch (_LoginUserData.logintype) {
    case LoginType::User: return Bind(this, &PlayerNetWork::OnAccoutLoginConnect);
    case LoginType::Device: return Bind(this, &PlayerNetWork::OnDeviceLoginConnect);
  }
  // A type that a script wrote and that names no login: the connection is made, and nothing is sent on it.
  return nullptr;
}

void PlayerNetWork::Connect(Action<> connectCallback) {
  connectAction = std::move(connectCallback);
  LookUp(0);
}

void PlayerNetWork::LookUp(float delay) {
  _NStatus = NStatus::UnConnect;
  loginSentAt.reset();
  dialing = false;
  loggingInAgain = false;
  // A lookup still under way goes: two at once would each open a channel, the later tearing down the earlier's in the
  // middle of its login, and the login would be sent twice, the second time without the callbacks that the first took,
  // so that the screen which asked for it would wait for ever.
  StopAllRoutines();
  StartRoutine(LookUpGateway(delay));
}

Routine PlayerNetWork::LookUpGateway(float delay) {
  if (delay > 0) co_await engine::RealSeconds(delay);
  const auto request = engine::HttpRequest::Get(_LoginUserData.GetGatewayURL());
  request->Send();
  co_await request->Finished();
  if (const auto address = request->Succeeded() ? ReadGatewayAnswer(request->Text()) : std::nullopt) {
    _netAddress = address;
    OpenChannel();
  } else {
    ReportUnreachable();
  }
}

void PlayerNetWork::ReportUnreachable() {
  SessionHost& host = SessionHost::Current();
  if (_bReconnect) {
    host.ShowNetworkDialog(host.Localize("GatewayFailedTips"), &LoginProtocol::ReturnLoginUI);
  } else {
    host.ShowFloatingTip(host.Localize("NetFailedTips"));
  }
  std::exchange(_connectFailCallback, nullptr)();
}

void PlayerNetWork::OpenChannel() {
  if (_rpc) _rpc->Dispose();
  const SessionSettings& settings = SessionSettings::Instance();
  _rpc = std::make_shared<SimpleRPC>("rpc", settings.iv);
  // The channel makes its own script handler, each time it starts, through the host of the session.
  engine::Global<TransportPorts>().createScriptProtocols = [] {
    return SessionHost::Current().CreateScriptProtocols();
  };
  _rpc->Init(std::make_unique<ClientCmdsInvoker>(std::make_shared<ClientCmds>(*_rpc)),
             engine::ToBytes(settings.initialKey));
  _rpc->SetAckAction(Bind(this, &PlayerNetWork::OnRpc));
  dialing = true;
  _rpc->TryConnectCall(_netAddress->ip, _netAddress->port,
                       Bind(this,
                            [this] {
                              onConnect();
                              connectAction();
                            }),
                       Bind(this, &PlayerNetWork::onDisconnect));
}

void PlayerNetWork::onConnect() {
  dialing = false;
  _NStatus = NStatus::Connect;
  // A re-login is timed by the reconnect clock.
  if (!loggingInAgain) loginSentAt = engine::Time::RealNow();
}

// The lookup is repeated too: the gateway may know of another server by now.
void PlayerNetWork::OnFirstConnectFailed() {
  dialing = false;
  if (++connectAttempts < kMaxConnectAttempts) {
    LookUp(kConnectRetryDelay);
  } else {
    ReportUnreachable();
  }
}

void PlayerNetWork::OnDeviceLoginConnect() {
  engine::Global<NetPorts>().onDeviceLoginConnect();
  LoginProtocol::SendDeviceLoginRPC(_LoginUserData.AccountPID(), LoginInfo::Instance().Version(),
                                    std::exchange(_loginSuccessCallback, nullptr),
                                    std::exchange(_loginFailCallback, nullptr), _LoginUserData.IsReconnect());
}

void PlayerNetWork::OnAccoutLoginConnect() {
  LoginUserData& user = _LoginUserData;
  LoginProtocol::SendPlatformLoginRPC(user.AccountPID(), user.username, user.AccessToken, user.PayToken,
                                      user.WakeupPlatform(), LoginInfo::Instance().Version(),
                                      std::exchange(_loginSuccessCallback, nullptr),
                                      std::exchange(_loginFailCallback, nullptr), user.IsReconnect());
}

int32_t PlayerNetWork::CreateKeyExchange() const { return _dhMng->PublicValue(); }

void PlayerNetWork::RefreshEncryptKey(int64_t dhReceiveKey) {
  if (!_rpc) return;
  _rpc->RefreshEncryptKey(_dhMng->SessionKey(dhReceiveKey), true);
  _rpc->SetIsHeartBeatOpen(true);
}

void PlayerNetWork::RefreshLoginData(const Game::PlayerWrap& player) {
  SessionHost::Current().LoadPlayer(player);
  const Handle<PlayerResources> store = PlayerResources::Instance();
  InvitedFriendListProtocol::SendRPC(Bind(store, &PlayerResources::UpdateAppliedFriendList));
  FriendListProtocol::SendRPC(Bind(store, &PlayerResources::UpdateFriendList));
  FriendPlatformListProtocol::SendRPC(Bind(store, &PlayerResources::UpdatePlatformFriendList));
  engine::Global<NetPorts>().loadHomeIncidents(player);
}

}  // namespace vorda
