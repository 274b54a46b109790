#include "net/transport/socket_conn.h"

#include <stdexcept>
#include <utility>

#include "engine/object/time.h"
#include "net/transport/ipv6_support_midleware.h"
#include "net/transport/net_log.h"

namespace vorda {

SocketConn::SocketConn(std::string name) : _name(std::move(name)) {}

void SocketConn::RegHandler(ISocketHandler& owner) { _handler = &owner; }

void SocketConn::Dispose() {
  if (m_isDisposing) return;
  Disconnect(true);
  _handler = nullptr;
  _onConnected = nullptr;
  _onDisconnected = nullptr;
  m_isDisposing = true;
}

engine::TcpSocket* SocketConn::Sock() { return _sock ? &*_sock : nullptr; }

void SocketConn::Connect(const std::string& host, int port, float timeout) {
  _connectTimeOut = timeout;
  Dial({host, port}, ESocketState::Connecting);
}

void SocketConn::Reconnect() {
  if (_lastHost.empty()) throw std::logic_error("cannot reconnect, last EndPoint is null");
  Dial({_lastHost, _lastPort}, ESocketState::Reconnecting);
}

void SocketConn::Dial(const NetAddress& address, ESocketState attempt) {
  if (_state != ESocketState::Disconnected) Disconnect(false);
  _state = attempt;
  _beginConnectTime = Time::RealNow();
  const auto target = IPv6SupportMidleware::GetIPType(address.ip, std::to_string(address.port));
  try {
    _sock.emplace(target.address, address.port, target.family);
  } catch (const engine::SocketError& se) {
    L::Exception(se.what(), se);
    Disconnect(false);
  }
}

void SocketConn::Disconnect(bool ignoreEvent) {
  _sock.reset();
  _state = ESocketState::Disconnected;
  _beginConnectTime = -1;
  // Whoever closes in silence has moved on, and must not hear of an earlier loss either: a loss still waiting for the
  // next frame would reach an attempt dialled in the same frame as that attempt's own, and the session would drop it.
  if (ignoreEvent) {
    _onDisconnected = nullptr;
  } else if (ISocketHandler* const handler = _handler) {
    _onDisconnected = [handler] { handler->OnDisconnect(); };
  }
}

void SocketConn::Update() {
  // A loss is told before a connection that completes in the same frame: told after it, it would leave the handler
  // believing the connection down while the new socket is up, and nothing would tell it otherwise. A failed connect's
  // loss waits for the next step: told at once, the handler's next attempt could fail and be told within this step.
  if (const Action<> lost = std::exchange(_onDisconnected, nullptr)) lost();
  // The connect completes between frames; its notification is told in the step that finds it complete.
  if (_state == ESocketState::Connecting || _state == ESocketState::Reconnecting) FinishConnect();
  if (const Action<> connected = std::exchange(_onConnected, nullptr)) connected();
  if (_state == ESocketState::Connecting || _state == ESocketState::Reconnecting) CheckConnectTimeOut();
  if (_state == ESocketState::Connected) Poll();
}

void SocketConn::FinishConnect() {
  try {
    if (!_sock->PollConnected()) return;
  } catch (const engine::SocketError& se) {
    L::Exception(se.what(), se);
    Disconnect(false);
    return;
  }

  const bool reconnected = std::exchange(_state, ESocketState::Connected) == ESocketState::Reconnecting;
  if (!reconnected) {
    _lastHost = _sock->RemoteAddress();
    _lastPort = _sock->RemotePort();
  }
  if (ISocketHandler* const handler = _handler) {
    _onConnected =
        reconnected ? Action<>([handler] { handler->OnReconnect(); }) : Action<>([handler] { handler->OnConnect(); });
  }
  _beginConnectTime = -1;
}

void SocketConn::CheckConnectTimeOut() {
  if (Time::RealNow() - _beginConnectTime > _connectTimeOut) Disconnect(false);
}

void SocketConn::Poll() {
  // Each step may close the socket; a socket error of one step still leaves the next to run, any other error ends the
  // frame's polls.
  try {
    React(&engine::TcpSocket::CanWrite, &ISocketHandler::OnSend);
    React(&engine::TcpSocket::CanRead, &ISocketHandler::OnRecv);
    React(&engine::TcpSocket::HasError, &ISocketHandler::OnError);
  } catch (const std::exception& ex) {
    L::Exception("socket exception", ex);
  }
}

void SocketConn::React(bool (engine::TcpSocket::*poll)() const, void (ISocketHandler::*step)()) {
  try {
    if (_sock && _handler && ((*_sock).*poll)()) (_handler->*step)();
  } catch (const engine::SocketError& se) {
    _handler->OnException(se);
  }
}

}  // namespace vorda
