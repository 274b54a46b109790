#include "net/transport/simple_rpc.h"

#include <limits>
#include <utility>

#include "engine/object/global.h"
#include "engine/object/time.h"
#include "net/transport/net_log.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"

namespace vorda {

SimpleRPC::SimpleRPC(std::string name, engine::Bytes iv)
    : _name(std::move(name)), _sockConn(_name), frames({}, std::move(iv), RECV_BUFF_SIZE) {
  _sockConn.RegHandler(*this);
}

void SimpleRPC::Init(std::unique_ptr<IInvoker> invoker, engine::Bytes encryptKey) {
  _seqID = 0;
  _sendQueue.clear();
  _recvQueue.clear();
  _invoker = std::move(invoker);
  RefreshEncryptKey(std::move(encryptKey), false);
  heartBeatOpen = false;
  _luaHandler.reset();
  const TransportPorts& ports = engine::Global<TransportPorts>();
  if (ports.createScriptProtocols) _luaHandler = ports.createScriptProtocols();
}

void SimpleRPC::Dispose() {
  // The invoker and the script handler go with the channel itself: one of them may be the caller. The address and the
  // heartbeat times stay as they were.
  _sockConn.Dispose();
  _sendQueue.clear();
  _recvQueue.clear();
  frames.Clear();
  m_isDisposing = true;
}

void SimpleRPC::Update() {
  if (m_isDisposing) return;
  _sockConn.Update();
  ProcessMsg();
  if (heartBeatOpen) CheckHeartBeat();
}

bool SimpleRPC::IsConnected() const { return _sockConn.State() == ESocketState::Connected; }

bool SimpleRPC::IsConnecting() const {
  return _sockConn.State() == ESocketState::Connecting || _sockConn.State() == ESocketState::Reconnecting;
}

void SimpleRPC::Connect(const std::string& ip, int port) {
  _ip = ip;
  _port = port;
  _sockConn.Connect(ip, port, CONNECTION_TIMEOUT);
}

void SimpleRPC::TryConnectCall(const std::string& ip, int port, Action<> onConnect, Action<> onDisconnect) {
  Disconnect(true);
  if (onConnect) OnConnectEvent = std::move(onConnect);
  if (onDisconnect) OnDisconnectEvent = std::move(onDisconnect);
  Connect(ip, port);
}

void SimpleRPC::Reconnect(Action<> onReconnect, Action<> onDisconnect) {
  Disconnect(true);
  if (onReconnect) OnReconnectEvent = std::move(onReconnect);
  if (onDisconnect) OnDisconnectEvent = std::move(onDisconnect);
  _sockConn.Reconnect();
}

void SimpleRPC::SetConnectAction(Action<> onConnect, Action<> onDisconnect) {
  OnConnectEvent = std::move(onConnect);
  OnDisconnectEvent = std::move(onDisconnect);
}

void SimpleRPC::SetAckAction(Action<Command&, int16_t, int> onAck) { onAckEvent = std::move(onAck); }

void SimpleRPC::Disconnect(bool ignoreEvent) {
  _sockConn.Disconnect(ignoreEvent);
  _sendQueue.clear();
  _recvQueue.clear();
  frames.Clear();
  HeartBeatReset();
  _ip.clear();
  _port = 0;
  _encryptKeyInited = false;
}

void SimpleRPC::RefreshEncryptKey(engine::Bytes newkey, bool established) {
  frames.SetKey(std::move(newkey));
  _encryptKeyInited = established;
}

std::optional<int16_t> SimpleRPC::Call(int16_t opcode, const Argument& args) {
  if (!IsConnected()) {
    Disconnect(false);
    return std::nullopt;
  }
  if (!_encryptKeyInited && !s_filterOpCode.contains(opcode)) return std::nullopt;
  const int16_t sent = IncreaseSeqID();
  SendPacket(PackUtil::CreatePacket(sent, opcode, args));
  return sent;
}

std::optional<int16_t> SimpleRPC::CallByLua(int16_t opcode, const Packet& pkt) {
  if (!IsConnected()) {
    Disconnect(false);
    return std::nullopt;
  }
  if (!_encryptKeyInited && !s_filterOpCode.contains(opcode)) return std::nullopt;
  const int16_t sent = IncreaseSeqID();
  PooledPacket body = PacketFactory::Get();
  body->PutBytes(pkt.ValidBytes());
  body->Rewind();
  body->PutShort(sent);
  body->PutShort(opcode);
  SendPacket(std::move(body));
  return sent;
}

void SimpleRPC::Send(int16_t opcode, const Argument& arg) { (void)Call(opcode, arg); }

void SimpleRPC::SendPacket(PooledPacket pack) {
  if (!IsConnected()) return Disconnect(false);
  pack->Rewind();
  _sendQueue.push_back(std::move(pack));
}

PooledPacket SimpleRPC::LuaCreatePacket(int16_t seqID, int16_t opcode, const Argument& arg) {
  return PackUtil::CreatePacket(seqID, opcode, arg);
}

void SimpleRPC::CallAck(Command& cmd, int16_t opID, int ret) {
  onAckEvent(cmd, opID, ret);
  // The request's callback may have ended the session, which must not then be reported as a lost connection.
  if (IsConnected()) Call(ServerCSCmdsCodes::MSG_ACK, int32_t{cmd.SeqID()});
}

int16_t SimpleRPC::IncreaseSeqID() {
  const std::lock_guard lock(_locker);
  if (_seqID == std::numeric_limits<int16_t>::max()) _seqID = 0;
  return ++_seqID;
}

void SimpleRPC::OnConnect() { OnConnectEvent(); }

void SimpleRPC::OnReconnect() { OnReconnectEvent(); }

void SimpleRPC::OnDisconnect() {
  // A loss of another kind between two faults of the stream breaks their row.
  if (!std::exchange(lostToStreamFault, false)) streamFaultsInARow = 0;
  OnDisconnectEvent();
}

void SimpleRPC::OnError() {}

void SimpleRPC::OnException(const engine::SocketError& se) {
  L::Exception(se.what(), se);
  _sockConn.Disconnect(false);
}

void SimpleRPC::OnSend() {
  try {
    FrameQueuedBodies();
  } catch (const PacketError& error) {
    return DropBrokenStream(error);
  }
  if (!frames.Outgoing().empty()) frames.MarkSent(_sockConn.Sock()->Send(frames.Outgoing()));
}

void SimpleRPC::FrameQueuedBodies() {
  for (; !_sendQueue.empty(); _sendQueue.pop_front()) {
    Packet& body = *_sendQueue.front();
    const size_t waiting = frames.Outgoing().size();
    if (waiting > 0 && waiting + FrameStream::FrameSize(body.SafeSize()) > SEND_BUFF_SIZE) return;
    body.PadToSafeSize();
    frames.Write(body);
  }
}

void SimpleRPC::OnRecv() {
  const std::optional<size_t> received = _sockConn.Sock()->Receive(frames.ReceiveSpace());
  // A socket that the poll found readable may still have nothing to give; taken for a closed peer, that would end a
  // live connection. Only a read of no bytes says the peer has closed.
  if (!received) return;
  if (*received == 0) {
    L::Error("Sock.Receive ==== {0}, _recvBuffer : {1}; _recvSize : {2}", 0, RECV_BUFF_SIZE, frames.IncomingSize());
    return Disconnect(false);
  }
  frames.MarkReceived(*received);
  try {
    while (PooledPacket body = frames.Read()) _recvQueue.push_back(std::move(body));
  } catch (const PacketError& error) {
    L::Exception("socket exception", error);
    DropFaultyStream(Time::RealNow());
  }
}

// A body that cannot be enciphered now cannot be later, nor can any after it: kept connected, the session would send
// nothing more, heartbeats included, and every request would wait for an answer that never comes.
void SimpleRPC::DropBrokenStream(const PacketError& error) {
  L::Exception("socket exception", error);
  Disconnect(false);
}

void SimpleRPC::DropFaultyStream(double now) {
  if (lastStreamFaultTime && now - *lastStreamFaultTime > kStreamFaultsApartSeconds) streamFaultsInARow = 0;
  ++streamFaultsInARow;
  lastStreamFaultTime = now;
  lostToStreamFault = true;
  Disconnect(false);
}

void SimpleRPC::ProcessMsg() {
  while (!_recvQueue.empty()) {
    const PooledPacket body = std::move(_recvQueue.front());
    _recvQueue.pop_front();
    try {
      Dispatch(*body);
    } catch (const std::exception& ex) {
      L::Exception(ex.what(), ex);
    }
  }
}

void SimpleRPC::Dispatch(Packet& body) {
  Command cmd = Command::Read(body);
  if (_luaHandler && _luaHandler->CheckReplaceProtocol(cmd.Opcode())) {
    _luaHandler->HandleProtocol(cmd.Opcode(), body);
  } else {
    _invoker->Invoke(cmd);
  }
}

void SimpleRPC::CheckHeartBeat() {
  if (!IsConnected() || !_encryptKeyInited) return;
  const double now = Time::RealNow();
  if (now - _heartBeatSendTime > HEART_BEAT_INTERVAL) {
    Call(ServerGWCmdsCodes::HEART_BEAT, int32_t{0});
    _heartBeatSendTime = now;
  }
  if (_heartBeatRecvTime > 0 && now - _heartBeatRecvTime > CONNECTION_TIMEOUT) {
    L::Error("heart beat timeout");
    Disconnect(false);
  }
}

void SimpleRPC::HeartBeatCallBack() {
  _heartBeatRecvTime = Time::RealNow();
  _heartBeatDelay = static_cast<float>(_heartBeatRecvTime - _heartBeatSendTime);
}

void SimpleRPC::HeartBeatReset() {
  _heartBeatSendTime = -1;
  _heartBeatRecvTime = -1;
  _heartBeatDelay = -1;
}

}  // namespace vorda
