/*
 * Sends the requests around a heroine and ends them in one of three ways. Feeding and poking get a
 * result through Receive, which also releases the lock; the relation reward and the growth road
 * complete their callback from the answer itself. The two reports keep no callback and pass their
 * outcome to a port in NetPorts.
 */
#include "net/requests/hero_protocols.h"

#include "engine/object/enum_names.h"
#include "net/ports.h"
#include "net/transport/pack_util.h"

namespace vorda {

void FeedHeroProtocol::SendRPC(Action<int> callback, int HeroID, int FoodUID) {
  Send(callback, Game::FeedHeroWrap{.HeroID = HeroID, .FoodUID = FoodUID});
}

void FeedHeroProtocol::Receive(int status) {
  // Unlocked first, so that the early return below cannot leave feeding locked.
  GetProtocol(ServerCSCmdsCodes::FEED_HERO)->Unlock();
  // With no callback waiting, the guide is not saved either.
  if (!HasCallback()) return;
  Complete(status);
  SaveGuide(ServerCSCmdsCodes::FEED_HERO);
}

void PokeProtocol::SendRPC(int heroID, Action<const Game::PokeResultData&> callback, Action<> onRefused) {
  // A request that could not go out is as good as refused: the caller must not wait for an answer.
  if (Send(callback, heroID)) {
    engine::ForgetAtReset<refusedCallback>();
    refusedCallback = std::move(onRefused);
  } else if (onRefused) {
    onRefused();
  }
}

void PokeProtocol::Receive(const Game::PokeResultData& data) {
  // Dropped before the callback runs: if that callback starts a new claim, clearing the field
  // afterwards would wipe the new claim's handler.
  refusedCallback = nullptr;
  CompleteAndUnlock(data);
}

void PokeProtocol::OnFailure(Command& cmd, ErrCode ec) {
  // The base goes first, so the error is shown before the caller's handler runs.
  Request::OnFailure(cmd, ec);
  if (const Action<> refused = std::exchange(refusedCallback, nullptr)) refused();
}

void HeroRelationRewardProtocol::SendRPC(Action<const std::string&> callback, const Game::HeroRelationRewardReq& req) {
  Send(callback, req);
}

void HeroRelationRewardProtocol::OnSuccess(Command& cmd) { Complete(""); }

void HeroRelationRewardProtocol::OnFailure(Command& cmd, ErrCode ec) {
  // Runs a copy, so a callback that sends the next claim and replaces the stored one does not
  // destroy itself while running. The base's failure handling is not called.
  Action<const std::string&>{StoredCallback()}(engine::EnumName(ec));
}

void HeroEventProtocol::SendRPCHeroEventClenHair(const Game::HeroEventWrap& eventWrap, Action<> callback) {
  Send(callback, eventWrap);
}

void ChangeSkinProtocol::SendRPC(Action<> callback, const Game::ShowCardChangeReq& req) { Send(callback, req); }

// Request:: is needed because this class's own Send hides the base's.
void GuardAwardProtocol::Send() { Request::Send(nullptr, {}); }

void GuardChangeProtocol::Send(int heroID) { Request::Send(nullptr, heroID); }

bool WarriorProtocol::SendRPC(Action<> callback, const Game::GetWarriorRoadReq& warriorRoad) {
  return Send(callback, warriorRoad);
}

void WarriorProtocol::OnSuccess(Command& cmd) {
  // Saved before the callback, the reverse of feeding, so the guide is already stored when the
  // callback acts.
  SaveGuide(GetProType());
  Complete();
}

void WarriorReadProtocol::OnSuccess(Command& cmd) { engine::Global<NetPorts>().warriorRead(cmd, ""); }

void WarriorReadProtocol::OnFailure(Command& cmd, ErrCode ec) {
  // Success and failure reach the same port; a failure brings the text of its error.
  engine::Global<NetPorts>().warriorRead(cmd, ErrorText(ec));
}

// Uses the port of the read reports too, so its handler has the Command to tell the two apart.
void DialogReportProtocol::OnSuccess(Command& cmd) { engine::Global<NetPorts>().warriorRead(cmd, ""); }

void DialogReportProtocol::OnFailure(Command& cmd, ErrCode ec) {
  engine::Global<NetPorts>().warriorRead(cmd, ErrorText(ec));
}

}  // namespace vorda
