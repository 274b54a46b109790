#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "core/deployment/session_settings.h"
#include "engine/object/action.h"
#include "engine/object/global.h"
#include "net/transport/command.h"
#include "net/transport/frame_stream.h"
#include "net/transport/ports.h"
#include "net/transport/request_codes.h"
#include "net/transport/socket_conn.h"

namespace vorda {

class Argument;

/// The message channel to the game server: numbers, frames and enciphers what goes out, hands what comes in to a
/// script or to the invoker, and keeps the heartbeat. It knows nothing of logins and never reconnects by itself.
///
/// Handlers may disconnect or dispose the channel that calls them; whoever calls Update keeps it alive meanwhile.
class SimpleRPC final : private ISocketHandler {
 public:
  static constexpr size_t RECV_BUFF_SIZE = 1024 * 1024;
  static constexpr size_t SEND_BUFF_SIZE = 4 * 1024 * 1024;
  /// In seconds of real time. The time-out limits both a connect and the silence after a heartbeat reply.
  static constexpr float HEART_BEAT_INTERVAL = 5;
  static constexpr float CONNECTION_TIMEOUT = 30;
  /// What may be sent before the key is established: the key exchange alone.
  static inline std::set<int16_t> s_filterOpCode =
      engine::FirstValue<s_filterOpCode>({ServerGWCmdsCodes::SESSION_KEY_REQ});
  /// A frame that the game cannot take, which ends the connection again within this many seconds of the last, is the
  /// same fault, one that the server repeats after each new connection.
  static constexpr double kStreamFaultsApartSeconds = 60;

  /// The IV is the deployment's unless it is given.
  explicit SimpleRPC(std::string name, engine::Bytes iv = SessionSettings::Instance().iv);

  /// Starts the numbers again, with the heartbeat off and nothing queued. `encryptKey` is in force, and good for the
  /// key exchange only, until RefreshEncryptKey replaces it. The script handler before is let go, and a new one made
  /// (`TransportPorts`).
  void Init(std::unique_ptr<IInvoker> invoker, engine::Bytes encryptKey);
  /// Closes in silence, for good.
  void Dispose();
  /// Polls the socket, dispatches what has arrived, and checks the heartbeat.
  void Update();

  void Connect(const std::string& ip, int port);
  /// Both drop the present connection in silence. An empty callback leaves the previous one in place.
  void TryConnectCall(const std::string& ip, int port, Action<> onConnect, Action<> onDisconnect);
  void Reconnect(Action<> onReconnect, Action<> onDisconnect);
  void SetConnectAction(Action<> onConnect, Action<> onDisconnect);
  /// Who hears the result of each request: the acknowledgement, the request's code and its result code.
  void SetAckAction(Action<Command&, int16_t, int> onAck);
  /// Also drops every message that is waiting, in either direction.
  void Disconnect(bool ignoreEvent);

  void RefreshEncryptKey(engine::Bytes newkey, bool established);

  /// Queues a request for the next Update and returns its sequence number. Refuses, with nothing, anything but the key
  /// exchange until the key is established; and while disconnected, when it also raises the disconnect event.
  std::optional<int16_t> Call(int16_t opcode, const Argument& args);
  /// Sends the body that a script wrote behind the four bytes that it reserved, over which go the number and the code;
  /// refused as Call refuses.
  std::optional<int16_t> CallByLua(int16_t opcode, const Packet& pkt);
  /// As Call, for a message that wants no answer.
  void Send(int16_t opcode, const Argument& arg);
  /// Queues a whole body; dropped while disconnected, which raises the disconnect event.
  void SendPacket(PooledPacket pack);
  /// A whole body for a script, as the channel builds its own.
  static PooledPacket LuaCreatePacket(int16_t seqID, int16_t opcode, const Argument& arg);
  /// Passes on the result of the request that `cmd` acknowledges, then confirms it to the server.
  void CallAck(Command& cmd, int16_t opID, int ret);

  bool IsHeartBeatOpen() const { return heartBeatOpen; }
  void SetIsHeartBeatOpen(bool open) { heartBeatOpen = open; }
  /// Notes that the server has answered a heartbeat.
  void HeartBeatCallBack();
  void HeartBeatReset();
  /// The last heartbeat's round trip in seconds; -1 when there has been none.
  float DelayTime() const { return _heartBeatDelay; }

  const std::string& Name() const { return _name; }
  const std::string& IP() const { return _ip; }
  int Port() const { return _port; }
  IInvoker* Invokder() const { return _invoker.get(); }
  IScriptProtocols* LuaHandler() const { return _luaHandler.get(); }
  bool IsConnected() const;
  bool IsConnecting() const;
  /// How many connections in a row the server's stream has ended, each within a minute of the one before; a loss of
  /// another kind between them starts the row anew.
  int StreamFaultsInARow() const { return streamFaultsInARow; }

 private:
  void OnConnect() override;
  void OnReconnect() override;
  void OnDisconnect() override;
  void OnRecv() override;
  void OnSend() override;
  void OnError() override;
  void OnException(const engine::SocketError& se) override;

  int16_t IncreaseSeqID();
  void FrameQueuedBodies();
  void DropBrokenStream(const PacketError& error);
  /// Ends the connection on a fault of what the server sends.
  void DropFaultyStream(double now);
  void ProcessMsg();
  void Dispatch(Packet& body);
  void CheckHeartBeat();

  std::string _name;
  std::string _ip;
  /// 0 after a disconnect.
  int _port = 0;
  SocketConn _sockConn;
  FrameStream frames;
  bool _encryptKeyInited = false;
  bool m_isDisposing = false;

  std::deque<PooledPacket> _sendQueue;
  std::deque<PooledPacket> _recvQueue;
  int16_t _seqID = 0;
  /// Guards `_seqID`.
  std::mutex _locker;

  bool heartBeatOpen = false;
  /// Seconds of real time; -1 while there has been none since the last reset.
  double _heartBeatSendTime = -1;
  double _heartBeatRecvTime = -1;
  float _heartBeatDelay = -1;
  int streamFaultsInARow = 0;
  /// The connection that is closing was ended by a fault of the stream.
  bool lostToStreamFault = false;
  std::optional<double> lastStreamFaultTime;

  std::unique_ptr<IInvoker> _invoker;
  std::unique_ptr<IScriptProtocols> _luaHandler;
  Action<> OnConnectEvent;
  Action<> OnReconnectEvent;
  Action<> OnDisconnectEvent;
  Action<Command&, int16_t, int> onAckEvent;
};

}  // namespace vorda
