#pragma once

#include <optional>
#include <string>

#include "engine/io/tcp_socket.h"
#include "engine/object/action.h"

namespace vorda {

struct NetAddress {
  std::string ip;
  int port = 0;
};

enum class ESocketState { Connecting, Reconnecting, Connected, Disconnecting, Disconnected };

/// Told by a SocketConn, always from within its Update, what has become of the socket.
class ISocketHandler {
 public:
  virtual ~ISocketHandler() = default;

  virtual void OnConnect() = 0;
  virtual void OnReconnect() = 0;
  virtual void OnDisconnect() = 0;
  virtual void OnRecv() = 0;
  virtual void OnSend() = 0;
  virtual void OnError() = 0;
  virtual void OnException(const engine::SocketError& se) = 0;
};

/// Owns the socket of the game connection: connects it with a time-out, and polls it each frame without blocking.
class SocketConn {
 public:
  /// `name` is the owner's.
  explicit SocketConn(std::string name);

  /// The handler that each step tells; without one, nothing is told and nothing is polled.
  void RegHandler(ISocketHandler& owner);

  void Connect(const std::string& host, int port, float timeout);
  /// Connects again to the peer of the last successful Connect. Throws if there was none.
  void Reconnect();
  /// Unless `ignoreEvent`, the next Update tells the handler, even when there was nothing to close.
  void Disconnect(bool ignoreEvent);
  void Update();
  /// Once: closes in silence and forgets the handler.
  void Dispose();

  ESocketState State() const { return _state; }
  /// Null while disconnected.
  engine::TcpSocket* Sock();

 private:
  void Dial(const NetAddress& address, ESocketState attempt);
  /// Publishes the connect's notification once it has completed; closes the socket if it failed.
  void FinishConnect();
  void CheckConnectTimeOut();
  void Poll();
  /// While the socket stands, runs the handler's step when the poll says so. Its socket errors go to OnException.
  void React(bool (engine::TcpSocket::*poll)() const, void (ISocketHandler::*step)());

  std::string _name;
  /// The peer of the last successful first connect; empty before one.
  std::string _lastHost;
  int _lastPort = 0;
  std::optional<engine::TcpSocket> _sock;
  ESocketState _state = ESocketState::Disconnected;
  ISocketHandler* _handler = nullptr;
  /// The handler's connect or reconnect, told in the step that found the connect complete.
  Action<> _onConnected;
  /// The handler's loss, told in the next step.
  Action<> _onDisconnected;
  float _connectTimeOut = 5;
  /// When the connect under way began, in real seconds; -1 while none runs.
  double _beginConnectTime = -1;
  bool m_isDisposing = false;
};

}  // namespace vorda
