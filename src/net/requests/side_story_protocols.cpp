#include "net/requests/side_story_protocols.h"

#include "features/portrait/favor/add_favor_pop_panel.h"
#include "home/gaiden/gaiden_center.h"
#include "home/incidents/incident_mgr.h"
#include "net/transport/pack_util.h"
#include "player/item.h"
#include "ui/dialogs/reward_panels.h"

namespace vorda {
namespace {

struct Started {
  Game::GaidenStartReq request;
};

}  // namespace

void HonjinGaidenUnlockProtocol::StartUnlock(int pos, Action<bool> callback) { Send(callback, pos); }

void HonjinGaidenUnlockProtocol::OnSuccess(Command& cmd) { Complete(true); }

void HonjinGaidenUnlockProtocol::OnFailure(Command& cmd, ErrCode ec) { Complete(false); }

void HonjinGaidenStartProtocol::StartGaiden(const Game::GaidenStartReq& request,
                                            Action<const std::optional<Game::GaidenStartReq>&> callback) {
  if (Send(callback, request)) engine::Global<Started>().request = request;
}

void HonjinGaidenStartProtocol::OnSuccess(Command& cmd) { Complete(engine::Global<Started>().request); }

void HonjinGaidenStartProtocol::OnFailure(Command& cmd, ErrCode ec) { Complete(std::nullopt); }

void HonjinGaidenAwardProtocol::StartAward(int pos, Action<> callback) { Send(callback, pos); }

void HonjinGaidenAwardProtocol::StartAward(const Game::GaidenAwardReq& request, Action<> callback) {
  Send(callback, request);
}

void HonjinGaidenAwardProtocol::OnSuccess(Command& cmd) {
  GaidenCenter::Instance()->Gaiden_AWARD();
  Complete();
}

void HonjinGaidenGiveupProtocol::OnSuccess(Command& cmd) { GaidenCenter::Instance()->Gaiden_GIVEUP(); }

void HonjinGaidenClickSDAwardProtocol::StartAwardOnClickSDAgent(int pos, Action<> callback) { Send(callback, pos); }

void HonjinGaidenClickSDAwardProtocol::GaidenTriggerAwardAck(const Game::GaidenTriggerAwardData& data) {
  RewardPanel::ShowReward(UtilGame::ParseItem(data.ItemDatas), [] { Complete(); });
  AddFavorPopPanel::Show(data.AddFavor, data.HeroID, {}, false, 0);
}

void HonjinGaidenProtocol::OnSuccess(Command& cmd) { IncidentMgr::Instance()->SelectGaidenCallback(); }

void HonjinGaidenProtocol::OnFailure(Command& cmd, ErrCode ec) { IncidentMgr::Instance()->CancelGaidenCallback(); }

}  // namespace vorda
