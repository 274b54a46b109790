#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "engine/scene/routine.h"
#include "net/records/result_codes.h"
#include "net/session/login_user_data.h"
#include "net/transport/command.h"
#include "net/transport/key_exchange.h"
#include "net/transport/pack_util.h"
#include "net/transport/socket_conn.h"

namespace Game {
struct PlayerWrap;
}

namespace vorda {

class SimpleRPC;

/// The session with the game server. It finds the server through the gateway and logs in (player_net_work.cpp),
/// remembers each request until it is acknowledged (_requests.cpp), and after a lost connection dials again, logs in
/// again and repeats what was unanswered, or else sends the player back to login (_reconnect.cpp).
class PlayerNetWork : public SingletonMono<PlayerNetWork> {
 public:
  /// The group of the session-key exchange: its modulus and its generator.
  static constexpr int32_t DH1PRIME = KeyExchange::DH1PRIME;
  static constexpr int32_t DH1BASE = KeyExchange::DH1BASE;
  /// The values that the login's account-platform id takes.
  static constexpr std::string_view AccountPID_device = "device";
  static constexpr std::string_view AccountPID_betapt = "betapt";
  static constexpr std::string_view AccountPID_quarbel = "quarbel";
  static constexpr std::string_view AccountPID_zr = "zr";
  static constexpr std::string_view AccountPID_talvo = "talvo";
  static constexpr std::string_view AccountPID_harlguest = "harlguest";
  static constexpr std::string_view AccountPID_Pelm = "pelm";
  static constexpr std::string_view AccountPID_Tarnquil = "tarnquil";
  static constexpr std::string_view AccountPID_Japan = "jp";

  LoginUserData& UserData() { return _LoginUserData; }

  /// Logs in with UserData(). One callback runs, once: `loginFail` with a LoginErrCode when the server refuses,
  /// `connectFail` when it cannot be reached.
  void LoginByUserData(bool recon, Action<> loginSuccess, Action<int16_t> loginFail, Action<> connectFail);
  void RefreshLoginData(const Game::PlayerWrap& player);
  /// Looks the game server up through the gateway and connects to it; once the connection is up, `connectCallback`
  /// runs, which sends the login.
  void Connect(Action<> connectCallback);

  /// This side's public value, the same for every login of this session.
  int32_t CreateKeyExchange() const;
  void RefreshEncryptKey(int64_t dhReceiveKey);
  /// Draws this side's private value, unless it has one already.
  void InitDHKeyExchange();

  /// Fills the registry of request classes, once per run.
  void RegistKXProtocol();

  /// Returns the request's sequence number, or -1 when it was not sent: because one of its code is unanswered, or
  /// because the connection is down, in which case it goes out after the next re-login.
  /// `needLoading` blocks the screen until the answer.
  int16_t SendRPC(int16_t opcode, const Argument& arg, bool needLoading);
  /// The same for a body that a script has written behind a blank header.
  int16_t SendRPCByLua(int16_t opcode, const Packet& pkt, bool needLoading);
  bool IsOpCodeUnAcked(int16_t opcode) const;
  /// Whether a request of that code would reach the server, now or after the next re-login.
  bool Accepts(int16_t opcode) const;
  /// Hands the result of a request to the script or the request class that owns its code.
  void OnRpc(Command& cmd, int16_t reqopcode, int ret);

  void ShowNetBusyView();
  void CloseNetBusyView();

  /// Ends the session with a dialog that leads back to login.
  void ShowReturnLoginUIMsg(const std::string& msg);
  /// Both end the session without a dialog or an event.
  void Disconnect();
  void DisconnectAndReturnToLogin();

  /// Forgets the pending requests, any reconnect and the login callbacks; the channel and the login data stay. The
  /// request classes are registered, and the key exchange is made, where that has not happened yet.
  void CleanDatas();
  void CleanCallback();
  /// The codes of requests that are never tracked, and of those that may go while one of theirs is pending.
  void InitNoNeedAckOpCodeList();
  void InitReSendOpCodeList();
  void CleanDataBeforeDestroy();

  /// The reason of the server's last kick-off notice. It takes effect when the connection then drops.
  TRANSIENT LogoutErrCode lec = LogoutErrCode::LOGOUTERRCODE_UNKNOWN;

 protected:
  void OnAwake() override;
  void OnFrame() override;

 private:
  enum class NStatus { UnConnect, Connect };

  /// Whether the request classes have been registered; a reset empties their registry and clears it.
  static bool _Registed;

  struct RequestData {
    int16_t opcode = 0;
    Argument args;
    /// 0 until it is sent.
    int16_t sequenceID = 0;
    bool needLoading = false;
    /// A script wrote it: it is sent again from `pktDatas`.
    bool isFromLua = false;
    /// The real time at which it was sent.
    double sentAt = 0;
    /// For a script's request: the whole storage of its packet.
    std::vector<uint8_t> pktDatas;
  };

  /// The sender of the login of the login data's kind.
  Action<> LoginSender();
  void LookUp(float delay);
  Routine LookUpGateway(float delay);
  void ReportUnreachable();
  void OpenChannel();
  void onConnect();
  void OnFirstConnectFailed();
  void OnDeviceLoginConnect();
  void OnAccoutLoginConnect();

  void ReConnectSuccess();
  /// Ends the session when the server has left a request, or the first login, unanswered for too long. False when
  /// it has just ended it.
  bool CheckAnswerTimes();

  void onDisconnect();
  void BeginReconnecting();
  void StartReconnect();
  void ReconnectToGame();
  /// An attempt has failed: the next follows at once.
  void ReconnectFailed();
  /// The connection is being made again, or the login sent again on it: the reconnect clock runs.
  bool IsOffline() const;
  /// False when it has just given up.
  bool AdvanceReconnectClock();
  void ReconnectSuccessfully();
  void ReconnectLoginSuccessfully(bool tookLong);
  void ReconnectLoginFailed(int16_t errCode);
  void GiveUp();

  std::shared_ptr<SimpleRPC> _rpc;
  NStatus _NStatus = NStatus::UnConnect;
  std::optional<KeyExchange> _dhMng;
  std::optional<NetAddress> _netAddress;

  LoginUserData _LoginUserData;
  Action<> _loginSuccessCallback;
  Action<int16_t> _loginFailCallback;
  Action<> _connectFailCallback;
  /// Runs once the connection that the gateway's address led to is up.
  Action<> connectAction;
  /// A connection to the address that the gateway gave is being made.
  bool dialing = false;
  int connectAttempts = 0;
  /// The real time at which the first login of this session was sent, until the server answers it.
  std::optional<double> loginSentAt;

  std::vector<RequestData> unAckedRequests;
  /// The server closes no request of these codes with an acknowledgement.
  std::set<int16_t> noNeedAckOpCodeList;
  /// Progress reports follow one another faster than they are acknowledged, and none may be lost.
  std::set<int16_t> canReSendOpCodeList;
  Handle<engine::Object> _PlayerNetWorkBusying;

  /// From the loss of the connection until there is a new one.
  bool _bReconnect = false;
  /// From the new connection until the server has accepted the login on it.
  bool loggingInAgain = false;
  /// The session is over and the dialog is up.
  bool _bWaitReturnToLogin = false;
  bool m_normalLoginAfterReconnect = false;
  float _reconnectTimeElapsed = 0;
  /// Attempts follow one another without a pause. Time without a connection is counted in steps of this many seconds,
  /// which only end them.
  float _reconnectTimeInterval = 5;
  int _maxReconnectCount = 8;
  int _reconnectCount = 0;
};

}  // namespace vorda
