// The pushes of the home base and of the heroines' companion activities. Each goes to the manager that owns the
// feature, or to the request that waits for it.
#include "net/commands/client_cmds.h"
#include "net/ports.h"
#include "net/requests/hero_protocols.h"
#include "net/requests/home_protocols.h"
#include "net/requests/side_story_protocols.h"
#include "net/requests/spa_protocols.h"
#include "net/transport/command_codes.h"
#include "player/player_resources.h"
#include "player/ports.h"

namespace vorda {
namespace {

// Looks the ports up on each call, so no handler keeps a reference to them between pushes.
NetPorts& Ports() { return engine::Global<NetPorts>(); }

}  // namespace

// Home locations, tasks and awards

void ClientCmds::HonjinDataNtf(Command& cmd, const Game::HonjinDateList& data) { Ports().honjinData(data); }

// The ports call these tasks incidents: the three HonjinTask pushes lead to incidentData,
// incidentRemoved and incidentFinished.
void ClientCmds::HonjinTaskDataNtf(Command& cmd, const Game::HonjinTaskData& data) { Ports().incidentData(data); }

void ClientCmds::HonjinTaskRemoveNtf(Command& cmd, int32_t TaskID) { Ports().incidentRemoved(TaskID); }

// Carries the same task id as a removal but goes to a different port, so finishing and removing
// stay two separate reports.
void ClientCmds::HonjinTaskFinishNtf(Command& cmd, int32_t TaskID) { Ports().incidentFinished(TaskID); }

void ClientCmds::HonjinRemoveNtf(Command& cmd, int32_t HonjinID) { Ports().honjinRemoved(HonjinID); }

// Brings one whole record for a changed location, whereas HonjinDataNtf brings a list and
// HonjinRemoveNtf only an id.
void ClientCmds::HonjinChangeNtf(Command& cmd, const Game::HonjinDate& data) { Ports().honjinChanged(data); }

void ClientCmds::HonjinFinishedNtf(Command& cmd, const Game::HonjinFinishedDate& data) { Ports().honjinFinished(data); }

void ClientCmds::ActivityChangeNtf(Command& cmd, const Game::ActivityChange& data) { Ports().activityChanged(data); }

// The one push here that writes the store directly. The pushed area ids replace the stored ones as
// a whole.
void ClientCmds::HonjinAreaNtf(Command& cmd, const Game::HonjinAreaList& data) {
  PlayerResources::Instance()->HonjinArea = data.AreaID;
}

// The game takes these and does nothing with them; a hot-fix may.

void ClientCmds::TaskInviteNtf(Command& cmd, int32_t inviteID) {}

// The payload is still decoded before this empty body is called, so a malformed one is logged like
// that of any other push.
void ClientCmds::TaskInviteHeroNtf(Command& cmd, const Game::TaskInviteDataList& data) {}

void ClientCmds::HonjinAddNtf(Command& cmd, const Game::HonjinAddData& data) {}

void ClientCmds::HonjinRefreshNtf(Command& cmd, int64_t NextTime) {}

void ClientCmds::TaskAwardNtf(Command& cmd, const Game::ItemDataList& items) { Ports().taskAward(items); }

// Goes to the request class rather than to a port, as do the other award answers,
// GaidenTriggerAwardAck and HangLuckyEventAwardAck.
void ClientCmds::HonjinTriggerEventAwardNtf(Command& cmd, const Game::HonjinTriggerAwardResult& data) {
  HonjinClickSDAwardProtocol::HonjinTriggerAwardAck(data);
}

// Side stories and trysts

void ClientCmds::HonjinGaidenNtf(Command& cmd, const Game::HonjinGaidenList& data) { Ports().gaidens(data); }

void ClientCmds::GaidenHistoryNtf(Command& cmd, const Game::GaidenHistoryList& data) { Ports().gaidenHistory(data); }

void ClientCmds::GaidenTriggerAwardAck(Command& cmd, const Game::GaidenTriggerAwardData& data) {
  HonjinGaidenClickSDAwardProtocol::GaidenTriggerAwardAck(data);
}

// The request gets nothing but the id, so any further detail of the tryst has to be found from it.
void ClientCmds::HonjinTrystResultNtf(Command& cmd, int32_t TrystID) {
  ShakeStrangerPanelProtocol::YaoYueCallback(TrystID);
}

// Spa, dojo and experience pool

void ClientCmds::HangDataNtf(Command& cmd, const Game::HangDataList& data) { Ports().spaSlots(data.HangDatas); }

// The spa takes the result before the tutorial is told. The tutorial's save condition is keyed by
// the code of the push, so the constant passed here must stay the one that routes to this handler.
void ClientCmds::HangFinishNtf(Command& cmd, const Game::HangFinishData& data) {
  Ports().spaFinished(data);
  engine::Global<PlayerPorts>().raiseTutorialSave(GuideEnums::SaveCondition::ServerNtfID,
                                                  ClientCmdsCodes::HANG_FINISH_NTF);
}

// Only the heroine's id arrives here; the result of a finished stay comes with HangFinishNtf.
void ClientCmds::HangRemoveNtf(Command& cmd, int32_t HeroID) { Ports().spaLeft(HeroID); }

// Answers the request to leave the spa, and so goes to its callback and not to the spa's port.
void ClientCmds::HangTryFinishNtf(Command& cmd, const Game::HangTryData& data) { SpaOutProtocol::RPCCallBack(data); }

void ClientCmds::HangLuckyEventAwardAck(Command& cmd, const Game::HangLuckyAwardData& data) {
  SpaLuckEventProtocol::HangLuckyAwardDataAck(data);
}

void ClientCmds::HangDoveDataNtf(Command& cmd, const Game::HangDoveData& data) { Ports().spaGel(data); }

void ClientCmds::DojoDataNtf(Command& cmd, const Game::DojoData& data) { Ports().dojoSlot(data); }

// Identifies the slot by the card's uid, unlike HangRemoveNtf, which names a heroine.
void ClientCmds::DojoRemoveNtf(Command& cmd, int32_t CardUID) { Ports().dojoRemoved(CardUID); }

// The result and the removal of the card are separate pushes with separate ports; neither handler
// does the work of the other.
void ClientCmds::DojoFinishResultNtf(Command& cmd, const Game::DojoFinishResult& data) { Ports().dojoResult(data); }

void ClientCmds::TrainCardResult(Command& cmd, const Game::TrainCardResult& result) { Ports().trainResult(result); }

// Follow list, feeding, poking and the tutorial

void ClientCmds::HeroFollowListNtf(Command& cmd, const Game::FollowDataList& data) { Ports().followList(data.Follows); }

// Only LikeFlag is handed on; the rest of the record, if any, goes no further.
void ClientCmds::FeedResultNtf(Command& cmd, const Game::FeedHeroResult& data) {
  FeedHeroProtocol::Receive(data.LikeFlag);
}

void ClientCmds::PokeHeroResultNtf(Command& cmd, const Game::PokeResultData& data) { PokeProtocol::Receive(data); }

// The pair is passed on unread, so its meaning is settled by the port that takes it.
void ClientCmds::TutorialNtf(Command& cmd, const Game::IntPairWrap& data) {
  engine::Global<PlayerPorts>().tutorialStepDone(data);
}

// Passes the pushed value itself, so false is handed on as well as true.
void ClientCmds::InitialTaskFinishNtf(Command& cmd, bool finished) {
  engine::Global<PlayerPorts>().setInitialTaskFinished(finished);
}

}  // namespace vorda
