// The pushes of the home base and of the heroines' companion activities. Each goes to the manager that owns the
// feature, or to the request that waits for it.
#include "features/growth/fans_mgr.h"
#include "features/guide/guide_manager.h"
#include "home/gaiden/gaiden_center.h"
#include "home/incidents/incident_mgr.h"
#include "home/incidents/red_alert.h"
#include "net/commands/client_cmds.h"
#include "net/requests/hero_protocols.h"
#include "net/requests/home_protocols.h"
#include "net/requests/side_story_protocols.h"
#include "net/requests/spa_protocols.h"
#include "net/transport/command_codes.h"
#include "player/player_resources.h"

namespace vorda {

// Home locations, tasks and awards

void ClientCmds::HonjinDataNtf(Command& cmd, const Game::HonjinDateList& data) {
  RedAlert::_().HonjinDataNtf(std::make_shared<Game::HonjinDateList>(data));
}

void ClientCmds::HonjinTaskDataNtf(Command& cmd, const Game::HonjinTaskData& data) {
  RedAlert::_().IncidentDataNtf(std::make_shared<Game::HonjinTaskData>(data));
}

void ClientCmds::HonjinTaskRemoveNtf(Command& cmd, int32_t TaskID) { RedAlert::_().IncidentRemoveNtf(TaskID); }

void ClientCmds::HonjinTaskFinishNtf(Command& cmd, int32_t TaskID) { RedAlert::_().IncidentFinishNtf(TaskID); }

void ClientCmds::HonjinRemoveNtf(Command& cmd, int32_t HonjinID) { RedAlert::_().RemoveHonJin(HonjinID); }

void ClientCmds::HonjinChangeNtf(Command& cmd, const Game::HonjinDate& data) {
  RedAlert::_().HonjinChangeNtf(std::make_shared<Game::HonjinDate>(data));
}

void ClientCmds::HonjinFinishedNtf(Command& cmd, const Game::HonjinFinishedDate& data) {
  RedAlert::_().HonjinFinishedNtf(std::make_shared<Game::HonjinFinishedDate>(data));
}

void ClientCmds::ActivityChangeNtf(Command& cmd, const Game::ActivityChange& data) {
  RedAlert::_().ActivityChangeNtf(std::make_shared<Game::ActivityChange>(data));
}

void ClientCmds::HonjinAreaNtf(Command& cmd, const Game::HonjinAreaList& data) {
  PlayerResources::Instance()->HonjinArea = data.AreaID;
}

void ClientCmds::TaskAwardNtf(Command& cmd, const Game::ItemDataList& items) {
  IncidentMgr::Instance()->OnTaskAward(items);
}

void ClientCmds::HonjinTriggerEventAwardNtf(Command& cmd, const Game::HonjinTriggerAwardResult& data) {
  HonjinClickSDAwardProtocol::HonjinTriggerAwardAck(data);
}

// Side stories and trysts

void ClientCmds::HonjinGaidenNtf(Command& cmd, const Game::HonjinGaidenList& data) {
  GaidenCenter::Instance()->UpdateData(data);
}

void ClientCmds::GaidenHistoryNtf(Command& cmd, const Game::GaidenHistoryList& data) {
  GaidenCenter::Instance()->UpdateData(data);
}

void ClientCmds::GaidenTriggerAwardAck(Command& cmd, const Game::GaidenTriggerAwardData& data) {
  HonjinGaidenClickSDAwardProtocol::GaidenTriggerAwardAck(data);
}

void ClientCmds::HonjinTrystResultNtf(Command& cmd, int32_t TrystID) {
  ShakeStrangerPanelProtocol::YaoYueCallback(TrystID);
}

// Spa, dojo and experience pool

void ClientCmds::HangDataNtf(Command& cmd, const Game::HangDataList& data) {
  // TODO(SpaMgr): CacheHangData with data.HangDatas, adding.
}

void ClientCmds::HangFinishNtf(Command& cmd, const Game::HangFinishData& data) {
  // TODO(SpaMgr): NWDnCallBack with the record.
  GuideManager::RaiseSave(GuideEnums::SaveCondition::ServerNtfID, ClientCmdsCodes::HANG_FINISH_NTF);
}

void ClientCmds::HangRemoveNtf(Command& cmd, int32_t HeroID) {
  // TODO(SpaMgr): HangRemove with the hero.
}

void ClientCmds::HangTryFinishNtf(Command& cmd, const Game::HangTryData& data) { SpaOutProtocol::RPCCallBack(data); }

void ClientCmds::HangLuckyEventAwardAck(Command& cmd, const Game::HangLuckyAwardData& data) {
  SpaLuckEventProtocol::HangLuckyAwardDataAck(data);
}

void ClientCmds::HangDoveDataNtf(Command& cmd, const Game::HangDoveData& data) {
  // TODO(SpaMgr): UpdateHangDoveItemList with the record.
}

void ClientCmds::DojoDataNtf(Command& cmd, const Game::DojoData& data) {
  // TODO(DojoMgr): CacheHangData with the slot.
}

void ClientCmds::DojoRemoveNtf(Command& cmd, int32_t CardUID) {
  // TODO(DojoMgr): RemoveHangData with the card.
}

void ClientCmds::DojoFinishResultNtf(Command& cmd, const Game::DojoFinishResult& data) {
  // TODO(DojoMgr): OnDojoResult with the result.
}

void ClientCmds::TrainCardResult(Command& cmd, const Game::TrainCardResult& result) {
  // TODO(ExpPool): TrainData with the result.
}

// Follow list, feeding, poking and the tutorial

void ClientCmds::HeroFollowListNtf(Command& cmd, const Game::FollowDataList& data) {
  FansMgr::_().HeroFollowListNtf(data.Follows);
}

void ClientCmds::FeedResultNtf(Command& cmd, const Game::FeedHeroResult& data) {
  FeedHeroProtocol::Receive(data.LikeFlag);
}

void ClientCmds::PokeHeroResultNtf(Command& cmd, const Game::PokeResultData& data) { PokeProtocol::Receive(data); }

void ClientCmds::TutorialNtf(Command& cmd, const Game::IntPairWrap& data) { GuideManager::OnServerNtf(data); }

void ClientCmds::InitialTaskFinishNtf(Command& cmd, bool finished) { GuideManager::SetInitTaskFinish(finished); }

}  // namespace vorda
