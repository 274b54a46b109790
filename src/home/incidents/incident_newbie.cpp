// The newbie tanuki of the home base, and the mark of the starter tasks over its head.
#include "core/time/util_time.h"
#include "design/global_design_config.h"
#include "design/home/hon_jin_config.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/task_agent.h"
#include "home/incidents/incident_mgr.h"
#include "home/screens/newbie_panel.h"
#include "player/player_resources.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Puts the newbie chibi on stage once the required main story is passed, and shows the
// starter-task state as a mark over its head. It lives in _sdNewbie, outside dicSDAgent, so the
// incident refresh and removal never reach it. RefreshNewbieTaskState only stores a state;
// NewbieUpdateState has to follow to show it.
constexpr char kNewbieName[] = "limao";
constexpr char kNewbieMarkOffset[] = "0|130";

}  // namespace

void IncidentMgr::UpdateNewbie(const HonJinConfig& hjc, HonJinTopology hjt) {
  // Removing the old one first means a reload never leaves two, and none remains if the story
  // check fails.
  UnloadNewbie();
  if (!PlayerResources::Instance()->IsMainStoryPassed(GlobalDesignConfig::LimaoGongfengOpen())) return;
  const Handle<HonJinGod> god = HonJinGod::Instance();
  _sdNewbie = god->LoadShinjuku(hjc.HonjinID, hjt, _errcode);
  if (!_sdNewbie) return;
  _sdNewbie->GetGameObject()->SetName(kNewbieName);
  _sdNewbie->Birth();
  god->RegHonjinBB(_sdNewbie);
}

// The member is emptied before the chibi is destroyed; with none loaded, Dismiss stops at its null
// check.
void IncidentMgr::UnloadNewbie() { Dismiss(std::exchange(_sdNewbie, nullptr)); }

void IncidentMgr::RefreshNewbieTaskState(Game::NewbieTaskState state) { _NewbieTaskState = state; }

void IncidentMgr::NewbieUpdateState() {
  if (!_sdNewbie || !_sdNewbie->_HJEvent) return;
  using enum Game::NewbieTaskState;
  // Stays empty for a state without a case, which wipes the previous mark.
  std::string mark;
  switch (_NewbieTaskState) {
    case NewbieTaskState_CanAccept: mark = HonjinTaskState_None[1]; break;
    case NewbieTaskState_Accepted: mark = HonjinTaskState_Received[1]; break;
    case NewbieTaskState_CanFinish: mark = HonjinTaskState_Received_CAN[1]; break;
    case NewbieTaskState_Finish: mark = HonjinTaskState_Finish[1]; break;
    default: break;
  }
  _sdNewbie->_HJEvent->comma = mark;
  _sdNewbie->_HJEvent->commaoffset = kNewbieMarkOffset;
  if (_sdNewbie->_TaskAgent) _sdNewbie->_TaskAgent->PlayOneShot();
}

void IncidentMgr::onNewbieClick(Handle<SDAgent> /*sda*/) {
  if (HonJinGod::Instance()->Block()) return;
  // Bound on the first click and reused for later ones; the panel opens half a second after the
  // click.
  if (!_newbieOpen) _newbieOpen = Bind(this, &IncidentMgr::OpenNewbiePanel);
  UtilGame::DOTimer(0.5f, _newbieOpen);
}

void IncidentMgr::OpenNewbiePanel() { CBGameUIManager::Instance()->OpenWindow<NewbiePanel>(); }

}  // namespace vorda
