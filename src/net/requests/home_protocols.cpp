#include "net/requests/home_protocols.h"

#include "home/incidents/incident_mgr.h"
#include "net/transport/pack_util.h"
#include "player/item.h"
#include "ui/dialogs/reward_panels.h"

namespace vorda {

void HonjinDelegateProtocol::OnSuccess(Command& cmd) { IncidentMgr::Instance()->DelegateCallback(true); }

void HonjinDelegateProtocol::OnFailure(Command& cmd, ErrCode ec) { IncidentMgr::Instance()->DelegateCallback(false); }

void HUNJIN_TASK_OPProtocol::OnSuccess(Command& cmd) { IncidentMgr::Instance()->HUNJIN_TASK_OP(); }

void HUNJIN_TASK_AWARDProtocol::OnSuccess(Command& cmd) { IncidentMgr::Instance()->HUNJIN_TASK_AWARD(true); }

void HUNJIN_TASK_AWARDProtocol::OnFailure(Command& cmd, ErrCode ec) {
  IncidentMgr::Instance()->HUNJIN_TASK_AWARD(false);
}

void HonjinClickSDAwardProtocol::StartAwardOnClickSDAgent(int honjinid, Action<> callback) { Send(callback, honjinid); }

void HonjinClickSDAwardProtocol::HonjinTriggerAwardAck(const Game::HonjinTriggerAwardResult& data) {
  RewardPanel::ShowReward(
      {std::make_shared<Item>(data.Item)}, [] { Complete(); }, false, false, true);
}

void HouseBGChangeProtocol::Send(int id, Action<> callback) { Request::Send(callback, id); }

void ShakeStrangerPanelProtocol::SendRPC(Action<int> callback, int heroID) { Send(callback, heroID); }

void ShakeStrangerPanelProtocol::YaoYueCallback(int trystID) { Complete(trystID); }

void ShakeStrangerPanelProtocol::OnSuccess(Command& cmd) { StoredCallback() = nullptr; }

void TanukiCervtProtocol::SendRPC(Action<> callback, int count) { Send(callback, count); }

}  // namespace vorda
