/*
 * Sends the spa and dojo requests and routes their answers to a callback or to the ports. An
 * outing's result takes two steps: RPCCallBack stores the data, and OnSuccess hands it to the
 * caller. The dojo handlers only pass a success on.
 */
#include "net/requests/spa_protocols.h"

#include "net/ports.h"
#include "net/transport/pack_util.h"

namespace vorda {

void HonjinProtocol::SendRPC(const Game::HangOPReq& request) {
  // The answer is told with the operation sent last, also when the session turned that one away.
  m_Req = request;
  Send(nullptr, request);
}

void HonjinProtocol::OnSuccess(Command& cmd) { engine::Global<NetPorts>().spaOperated(m_Req); }

void SpaOutProtocol::SendRPC(Action<const std::optional<Game::HangTryData>&> callback, int heroID) {
  Send(callback, heroID);
}

void SpaOutProtocol::RPCCallBack(const Game::HangTryData& data) { _HangTryData = data; }

// Empties the slot as it hands the data over, so the same data is not given out twice.
void SpaOutProtocol::OnSuccess(Command& cmd) { Complete(std::exchange(_HangTryData, std::nullopt)); }

void SpaOutProtocol::OnFailure(Command& cmd, ErrCode ec) { Complete(std::nullopt); }

void SpaLuckEventProtocol::SendRPC(int heroID) { Send(nullptr, heroID); }

void SpaLuckEventProtocol::HangLuckyAwardDataAck(const Game::HangLuckyAwardData& data) {
  const NetPorts& ports = engine::Global<NetPorts>();
  ports.showFavorGain(data.AddFavor, data.HeroID);
  // A gain of 0 is still passed to showFavorGain but plays no effect; from 1 upwards both happen.
  if (data.AddFavor >= 1) ports.playPortraitFavorEffect();
}

void UseSpaMilkProtocol::SendRPC(Action<> callback, int itemId, int heroid) {
  // The parameters come item first and the record hero first; naming the fields keeps the two ints
  // from being swapped.
  Send(callback, Game::HangMilk{.HeroID = heroid, .ItemID = itemId});
}

void BathrobeBuyProtocol::SendRPC(Action<> callback, int heroID) { Send(callback, heroID); }

void ShowerGelUseProtocol::SendRPC(Action<Command&, ErrCode> callback, const Game::HangDoveItem& item) {
  Send(callback, item);
}

void ShowerGelRewardProtocol::SendRPC(Action<Command&, ErrCode> callback) { Send(callback, {}); }

void DojoStartProtocol::OnSuccess(Command& cmd) { engine::Global<NetPorts>().dojoStarted(); }

void DojoFinishProtocol::OnSuccess(Command& cmd) { engine::Global<NetPorts>().dojoFinished(); }

}  // namespace vorda
