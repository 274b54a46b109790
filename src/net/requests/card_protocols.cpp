/*
 * Sends the requests that change cards and brings their results back to the callers. Each
 * `SendRPC` hands its callback and argument to `Send`. Where the answer carries items or a uid, a
 * separate static method receives it and ends the request with `CompleteAndUnlock`.
 */
#include "net/requests/card_protocols.h"

#include "engine/object/global.h"
#include "net/ports.h"
#include "net/transport/pack_util.h"

namespace vorda {

void StarUpProtocol::SendRPC(Action<> callback, int uid) { Send(callback, uid); }

void CardInheritProtocol::SendRPC(Action<> callback, const Game::CardInheritReq& data) { Send(callback, data); }

void DecomposeProtocol::SendRPC(Action<const std::vector<std::shared_ptr<Item>>&> callback,
                                const Game::CarduidList& cardUID) {
  Send(callback, cardUID);
}

void DecomposeProtocol::Response(const std::vector<std::shared_ptr<Item>>& items) { CompleteAndUnlock(items); }

void DecomposePreviewProtocol::SendRPC(
    Action<const std::vector<std::shared_ptr<Item>>&, const std::vector<std::shared_ptr<Item>>&> callback,
    const Game::CarduidList& cardUID) {
  Send(callback, cardUID);
}

void DecomposePreviewProtocol::Response(const std::vector<std::shared_ptr<Item>>& items,
                                        const std::vector<std::shared_ptr<Item>>& extraItems) {
  CompleteAndUnlock(items, extraItems);
}

void ComposeProtocol::SendRPC(Action<int> callback, int chipID) { Send(callback, chipID); }

void ComposeProtocol::Receive(int uid) { CompleteAndUnlock(uid); }

void CardLockProtocol::SendRPC(Action<> callback, const Game::CardLockData& data) { Send(std::move(callback), data); }

void ChangeSpSkillProtocol::SendRPC(Action<ErrCode> callback, const Game::CardSPChangeReq& req) { Send(callback, req); }

// The callback takes an `ErrCode`, so success has to be passed on as a code too.
void ChangeSpSkillProtocol::OnSuccess(Command& cmd) { Complete(ErrCode::SUCCESS); }

// Passes the refusal on without calling `Request::OnFailure`, so reacting to it is up to the
// callback.
void ChangeSpSkillProtocol::OnFailure(Command& cmd, ErrCode ec) { Complete(ec); }

void SkillBreakOutProtocol::SendRPC(Action<> callback, const Game::SkillAdvance& skillData) {
  Send(callback, skillData);
}

// Goes to the port instead of a callback, as this class keeps none.
void TrainStartProtocol::OnSuccess(Command& cmd) { engine::Global<NetPorts>().trained(); }

}  // namespace vorda
