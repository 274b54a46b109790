#include "net/transport/simple_rpc.h"

#include <limits>
#include <utility>

#include "engine/object/time.h"
#include "net/transport/net_log.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"

namespace vorda {

SimpleRPC::SimpleRPC(std::string name, engine::Bytes iv)
    : name(std::move(name)), sockConn(this->name), frames({}, std::move(iv), RECV_BUFF_SIZE) {
  sockConn.RegHandler(*this);
}

void SimpleRPC::Init(std::unique_ptr<IInvoker> invoker, engine::Bytes encryptKey,
                     std::unique_ptr<IScriptProtocols> luaHandler) {
  seqID = 0;
  sendQueue.clear();
  recvQueue.clear();
  this->invoker = std::move(invoker);
  RefreshEncryptKey(std::move(encryptKey), false);
  heartBeatOpen = false;
  this->luaHandler = std::move(luaHandler);
}

void SimpleRPC::Dispose() {
  // The invoker and the script handler go with the channel itself: one of them may be the caller. The address and the
  // heartbeat times stay as they were.
  sockConn.Dispose();
  sendQueue.clear();
  recvQueue.clear();
  frames.Clear();
  disposed = true;
}

void SimpleRPC::Update() {
  if (disposed) return;
  sockConn.Update();
  ProcessMsg();
  if (heartBeatOpen) CheckHeartBeat();
}

bool SimpleRPC::IsConnected() const { return sockConn.State() == ESocketState::Connected; }

bool SimpleRPC::IsConnecting() const {
  return sockConn.State() == ESocketState::Connecting || sockConn.State() == ESocketState::Reconnecting;
}

void SimpleRPC::Connect(const std::string& ip, int port) {
  address = {ip, port};
  sockConn.Connect(ip, port, CONNECTION_TIMEOUT);
}

void SimpleRPC::TryConnectCall(const std::string& ip, int port, Action<> onConnect, Action<> onDisconnect) {
  Disconnect(true);
  if (onConnect) onConnectEvent = std::move(onConnect);
  if (onDisconnect) onDisconnectEvent = std::move(onDisconnect);
  Connect(ip, port);
}

void SimpleRPC::Reconnect(Action<> onReconnect, Action<> onDisconnect) {
  Disconnect(true);
  if (onReconnect) onReconnectEvent = std::move(onReconnect);
  if (onDisconnect) onDisconnectEvent = std::move(onDisconnect);
  sockConn.Reconnect();
}

void SimpleRPC::SetConnectAction(Action<> onConnect, Action<> onDisconnect) {
  onConnectEvent = std::move(onConnect);
  onDisconnectEvent = std::move(onDisconnect);
}

void SimpleRPC::SetAckAction(Action<Command&, int16_t, int> onAck) { onAckEvent = std::move(onAck); }

void SimpleRPC::Disconnect(bool ignoreEvent) {
  sockConn.Disconnect(ignoreEvent);
  sendQueue.clear();
  recvQueue.clear();
  frames.Clear();
  HeartBeatReset();
  address = {};
  encryptKeyInited = false;
}

void SimpleRPC::RefreshEncryptKey(engine::Bytes newkey, bool established) {
  frames.SetKey(std::move(newkey));
  encryptKeyInited = established;
}

std::optional<int16_t> SimpleRPC::Call(int16_t opcode, const Argument& args) {
  if (!IsConnected()) {
    Disconnect(false);
    return std::nullopt;
  }
  if (!encryptKeyInited && opcode != ServerGWCmdsCodes::SESSION_KEY_REQ) return std::nullopt;
  const int16_t sent = IncreaseSeqID();
  SendPacket(PackUtil::CreatePacket(sent, opcode, args));
  return sent;
}

std::optional<int16_t> SimpleRPC::CallByLua(int16_t opcode, const Packet& pkt) {
  if (!IsConnected()) {
    Disconnect(false);
    return std::nullopt;
  }
  if (!encryptKeyInited && opcode != ServerGWCmdsCodes::SESSION_KEY_REQ) return std::nullopt;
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
  sendQueue.push_back(std::move(pack));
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
  if (seqID == std::numeric_limits<int16_t>::max()) seqID = 0;
  return ++seqID;
}

void SimpleRPC::OnConnect() { onConnectEvent(); }

void SimpleRPC::OnReconnect() { onReconnectEvent(); }

void SimpleRPC::OnDisconnect() {
  // A loss of another kind between two faults of the stream breaks their row.
  if (!std::exchange(lostToStreamFault, false)) streamFaultsInARow = 0;
  onDisconnectEvent();
}

void SimpleRPC::OnError() {}

void SimpleRPC::OnException(const engine::SocketError& se) {
  L::Exception(se.what(), se);
  sockConn.Disconnect(false);
}

void SimpleRPC::OnSend() {
  try {
    FrameQueuedBodies();
  } catch (const PacketError& error) {
    return DropBrokenStream(error);
  }
  if (!frames.Outgoing().empty()) frames.MarkSent(sockConn.Sock()->Send(frames.Outgoing()));
}

void SimpleRPC::FrameQueuedBodies() {
  for (; !sendQueue.empty(); sendQueue.pop_front()) {
    Packet& body = *sendQueue.front();
    const size_t waiting = frames.Outgoing().size();
    if (waiting > 0 && waiting + FrameStream::FrameSize(body.SafeSize()) > SEND_BUFF_SIZE) return;
    body.PadToSafeSize();
    frames.Write(body);
  }
}

void SimpleRPC::OnRecv() {
  const std::optional<size_t> received = sockConn.Sock()->Receive(frames.ReceiveSpace());
  // A socket that the poll found readable may still have nothing to give; taken for a closed peer, that would end a
  // live connection. Only a read of no bytes says the peer has closed.
  if (!received) return;
  if (*received == 0) {
    L::Error("Sock.Receive ==== {0}, _recvBuffer : {1}; _recvSize : {2}", 0, RECV_BUFF_SIZE, frames.IncomingSize());
    return Disconnect(false);
  }
  frames.MarkReceived(*received);
  try {
    while (PooledPacket body = frames.Read()) recvQueue.push_back(std::move(body));
  } catch (const PacketError& error) {
    L::Exception("socket exception", error);
    DropFaultyStream(Time::RealNow());
  }
}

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
  while (!recvQueue.empty()) {
    const PooledPacket body = std::move(recvQueue.front());
    recvQueue.pop_front();
    try {
      Dispatch(*body);
    } catch (const std::exception& ex) {
      L::Exception(ex.what(), ex);
    }
  }
}

void SimpleRPC::Dispatch(Packet& body) {
  Command cmd = Command::Read(body);
  if (luaHandler && luaHandler->CheckReplaceProtocol(cmd.Opcode())) {
    luaHandler->HandleProtocol(cmd.Opcode(), body);
  } else {
    invoker->Invoke(cmd);
  }
}

void SimpleRPC::CheckHeartBeat() {
  if (!IsConnected() || !encryptKeyInited) return;
  const double now = Time::RealNow();
  if (now - heartBeatSendTime > HEART_BEAT_INTERVAL) {
    Call(ServerGWCmdsCodes::HEART_BEAT, int32_t{0});
    heartBeatSendTime = now;
  }
  if (heartBeatRecvTime > 0 && now - heartBeatRecvTime > CONNECTION_TIMEOUT) {
    L::Error("heart beat timeout");
    Disconnect(false);
  }
}

void SimpleRPC::HeartBeatCallBack() {
  heartBeatRecvTime = Time::RealNow();
  heartBeatDelay = static_cast<float>(heartBeatRecvTime - heartBeatSendTime);
}

void SimpleRPC::HeartBeatReset() {
  heartBeatSendTime = -1;
  heartBeatRecvTime = -1;
  heartBeatDelay = -1;
}

}  // namespace vorda
