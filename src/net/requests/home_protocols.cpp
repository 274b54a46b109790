#include "net/requests/home_protocols.h"

#include "net/transport/pack_util.h"

namespace vorda {

void HonjinDelegateProtocol::OnSuccess(Command& cmd) {
  // TODO(IncidentMgr): DelegateCallback(true).
}

void HonjinDelegateProtocol::OnFailure(Command& cmd, ErrCode ec) {
  // TODO(IncidentMgr): DelegateCallback(false).
}

void HUNJIN_TASK_OPProtocol::OnSuccess(Command& cmd) {
  // TODO(IncidentMgr): HUNJIN_TASK_OP.
}

void HUNJIN_TASK_AWARDProtocol::OnSuccess(Command& cmd) {
  // TODO(IncidentMgr): HUNJIN_TASK_AWARD(true).
}

void HUNJIN_TASK_AWARDProtocol::OnFailure(Command& cmd, ErrCode ec) {
  // TODO(IncidentMgr): HUNJIN_TASK_AWARD(false).
}

void HonjinClickSDAwardProtocol::StartAwardOnClickSDAgent(int honjinid, Action<> callback) { Send(callback, honjinid); }

void HonjinClickSDAwardProtocol::HonjinTriggerAwardAck(const Game::HonjinTriggerAwardResult& data) {
  // TODO(RewardPanel): ShowReward of the item as a gift of the home base, with Complete as its close action.
}

void HouseBGChangeProtocol::Send(int id, Action<> callback) { Request::Send(callback, id); }

void ShakeStrangerPanelProtocol::SendRPC(Action<int> callback, int heroID) { Send(callback, heroID); }

void ShakeStrangerPanelProtocol::YaoYueCallback(int trystID) { Complete(trystID); }

void ShakeStrangerPanelProtocol::OnSuccess(Command& cmd) { StoredCallback() = nullptr; }

void TanukiCervtProtocol::SendRPC(Action<> callback, int count) { Send(callback, count); }

}  // namespace vorda
