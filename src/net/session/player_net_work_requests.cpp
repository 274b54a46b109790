#include <algorithm>

#include "engine/object/time.h"
#include "net/ports.h"
#include "net/session/kx_protocol.h"
#include "net/session/player_net_work.h"
#include "net/session/session_host.h"
#include "net/transport/request_codes.h"
#include "net/transport/simple_rpc.h"

namespace vorda {
namespace {

constexpr int16_t kNotSent = -1;
/// Seconds of real time that a player will watch the spinner before she would rather hear that the server is gone.
/// A server that trickles its answers keeps the heartbeat alive, so this is the only limit it meets.
constexpr double kAnswerPatience = 20;

/// Only the low 16 bits of a result name its code; the server may set others beside them.
ErrCode ToErrCode(int ret) { return static_cast<ErrCode>(static_cast<uint16_t>(ret)); }

}  // namespace

void PlayerNetWork::InitNoNeedAckOpCodeList() { noNeedAckOpCodeList = {kNoAckOpCodes.begin(), kNoAckOpCodes.end()}; }

void PlayerNetWork::InitReSendOpCodeList() {
  canReSendOpCodeList = {ServerCSCmdsCodes::UPLOAD_STORYID, ServerCSCmdsCodes::UPLOAD_TUTORIALID};
}

int16_t PlayerNetWork::SendRPC(int16_t opcode, const Argument& arg, bool needLoading) {
  if (!_rpc) return kNotSent;
  if (noNeedAckOpCodeList.contains(opcode)) return _rpc->Call(opcode, arg).value_or(kNotSent);

  // The channel can be down a frame before the session hears of it, and during the login on a new connection it lets
  // nothing but the key exchange out: a request handed to it then would be refused and lost, not sent after the login.
  if (_NStatus != NStatus::Connect || loggingInAgain || !_rpc->IsConnected()) {
    unAckedRequests.push_back({.opcode = opcode, .args = arg, .needLoading = needLoading});
    return kNotSent;
  }
  if (IsOpCodeUnAcked(opcode) && !canReSendOpCodeList.contains(opcode)) return kNotSent;

  const std::optional<int16_t> sequenceID = _rpc->Call(opcode, arg);
  if (!sequenceID) return kNotSent;
  unAckedRequests.push_back({.opcode = opcode,
                             .args = arg,
                             .sequenceID = *sequenceID,
                             .needLoading = needLoading,
                             .sentAt = engine::Time::RealNow()});
  if (needLoading) ShowNetBusyView();
  return *sequenceID;
}

int16_t PlayerNetWork::SendRPCByLua(int16_t opcode, const Packet& pkt, bool needLoading) {
  const size_t tracked = unAckedRequests.size();
  const int16_t sequenceID = SendRPC(opcode, Argument::FromBody(pkt), needLoading);
  // Sent again, it is the whole of the script's packet, as the script left it.
  if (unAckedRequests.size() > tracked) {
    RequestData& request = unAckedRequests.back();
    request.isFromLua = true;
    request.pktDatas = pkt.BufferCopy();
  }
  return sequenceID;
}

bool PlayerNetWork::IsOpCodeUnAcked(int16_t opcode) const {
  return std::ranges::count(unAckedRequests, opcode, &RequestData::opcode) > 0;
}

// A request class asks before it keeps its callback and sends. While the connection is down the session queues every
// request, but the resend after the re-login sends the queued ones through the same duplicate check, so the second of
// one code would be dropped there after its caller took it as sent (a home-base lock the server never hears of, while
// the first stays locked). Refused here, the caller knows at once and asks again later.
bool PlayerNetWork::Accepts(int16_t opcode) const {
  return _rpc && (canReSendOpCodeList.contains(opcode) || !IsOpCodeUnAcked(opcode));
}

void PlayerNetWork::OnRpc(Command& cmd, int16_t reqopcode, int ret) {
  const auto request = std::ranges::find(unAckedRequests, cmd.SeqID(), &RequestData::sequenceID);
  if (request != unAckedRequests.end()) unAckedRequests.erase(request);
  if (unAckedRequests.empty()) CloseNetBusyView();

  const ErrCode ec = ToErrCode(ret);
  IScriptProtocols* scripts = _rpc ? _rpc->LuaHandler() : nullptr;
  if (scripts && scripts->ContainInLuaRPC(reqopcode)) {
    if (ec != ErrCode::ERR_FORBID) scripts->HandleRPC(reqopcode, ret);
    return;
  }
  KXProtocol* protocol = KXProtocol::GetProtocol(reqopcode);
  if (!protocol) return;
  // A withheld result is not processed, but a class that blocks the screen on sending must still lift its blocker.
  if (ec == ErrCode::ERR_FORBID) return protocol->OnWithheld();
  protocol->Process(cmd, ec);
}

bool PlayerNetWork::CheckAnswerTimes() {
  if (_bWaitReturnToLogin) return true;
  const double now = engine::Time::RealNow();
  if (loginSentAt && now - *loginSentAt > kAnswerPatience) {
    loginSentAt.reset();
    if (_rpc) _rpc->Disconnect(true);
    _NStatus = NStatus::UnConnect;
    ReportUnreachable();
    return false;
  }
  // While the connection is down, or the login is sent again, the reconnect clock times every request; those that
  // were on their way go out again, and their time starts anew, once it is back.
  if (IsOffline()) return true;
  // Only the spinner would wait for ever: a request that leaves the screen usable waits for its answer as long as it
  // takes, and holds back only further requests of its code.
  const auto late = std::ranges::find_if(unAckedRequests, [now](const RequestData& request) {
    return request.needLoading && request.sequenceID != 0 && now - request.sentAt > kAnswerPatience;
  });
  if (late == unAckedRequests.end()) return true;
  if (_rpc) _rpc->Disconnect(true);
  ShowReturnLoginUIMsg(SessionHost::Current().Localize("NoAnswerTips"));
  return false;
}

void PlayerNetWork::ReConnectSuccess() {
  for (const RequestData& request : std::exchange(unAckedRequests, {})) {
    if (request.isFromLua) {
      const PooledPacket packet = PacketFactory::Get();
      packet->PutBytes(request.pktDatas);
      SendRPCByLua(request.opcode, *packet, request.needLoading);
    } else {
      SendRPC(request.opcode, request.args, request.needLoading);
    }
  }
  engine::Global<NetPorts>().reconnectHome();
  KXProtocol::UnlockProtocol();
}

void PlayerNetWork::ShowNetBusyView() {
  if (!_PlayerNetWorkBusying) _PlayerNetWorkBusying = SessionHost::Current().OpenBusyView();
}

void PlayerNetWork::CloseNetBusyView() {
  if (std::exchange(_PlayerNetWorkBusying, nullptr)) SessionHost::Current().CloseBusyView();
}

}  // namespace vorda
