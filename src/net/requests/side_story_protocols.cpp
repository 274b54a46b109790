/*
 * Sends the requests of the side-story slots and passes the answers to the caller's callback or to
 * the ports. Unlocking and starting complete on both outcomes, so their callbacks have to look at
 * the argument. Collecting an award tells the port first and then the caller. The award for a
 * click arrives through GaidenTriggerAwardAck, which shows it and lets the popup complete the
 * request.
 */
#include "net/requests/side_story_protocols.h"

#include "design/items/item.h"
#include "net/ports.h"
#include "net/transport/pack_util.h"

namespace vorda {

void HonjinGaidenUnlockProtocol::StartUnlock(int pos, Action<bool> callback) { Send(callback, pos); }

void HonjinGaidenUnlockProtocol::OnSuccess(Command& cmd) { Complete(true); }

void HonjinGaidenUnlockProtocol::OnFailure(Command& cmd, ErrCode ec) { Complete(false); }

void HonjinGaidenStartProtocol::StartGaiden(const Game::GaidenStartReq& request,
                                            Action<const std::optional<Game::GaidenStartReq>&> callback) {
  // Kept with the callback, also when the session turns the request away while another is unanswered.
  _AddGsr = request;
  Send(callback, request);
}

void HonjinGaidenStartProtocol::OnSuccess(Command& cmd) { Complete(_AddGsr); }

void HonjinGaidenStartProtocol::OnFailure(Command& cmd, ErrCode ec) { Complete(std::nullopt); }

void HonjinGaidenAwardProtocol::StartAward(int pos, Action<> callback) { Send(callback, pos); }

void HonjinGaidenAwardProtocol::StartAward(const Game::GaidenAwardReq& request, Action<> callback) {
  Send(callback, request);
}

void HonjinGaidenAwardProtocol::OnSuccess(Command& cmd) {
  engine::Global<NetPorts>().gaidenAwarded();
  Complete();
}

void HonjinGaidenGiveupProtocol::OnSuccess(Command& cmd) { engine::Global<NetPorts>().gaidenGivenUp(); }

void HonjinGaidenClickSDAwardProtocol::StartAwardOnClickSDAgent(int pos, Action<> callback) { Send(callback, pos); }

void HonjinGaidenClickSDAwardProtocol::GaidenTriggerAwardAck(const Game::GaidenTriggerAwardData& data) {
  // From the id and the count alone: the popup shows what was gained, not an owned instance.
  ItemList items;
  // One entry makes one Item: a gain of 3 of the same id becomes a single Item with count 3.
  for (const Game::ItemData& gained : data.ItemDatas)
    items.push_back(std::make_shared<Item>(gained.ItemID, gained.Count));
  const NetPorts& ports = engine::Global<NetPorts>();
  // The closure captures nothing, because Complete works on the class's static callback. It can
  // therefore run after data has gone out of scope.
  ports.showReward(
      items, [] { Complete(); }, false, false);
  ports.showFavorGain(data.AddFavor, data.HeroID);
}

void HonjinGaidenProtocol::OnSuccess(Command& cmd) { engine::Global<NetPorts>().gaidenSelected(); }

void HonjinGaidenProtocol::OnFailure(Command& cmd, ErrCode ec) { engine::Global<NetPorts>().gaidenCancelled(); }

}  // namespace vorda
