/*
 * Turns requests to move or animate a chibi into behaviour-tree variables, written at once while
 * `_load` is set and otherwise queued as entries that Pop hands out one by one. Each queued
 * command is closed by a `Null` entry. The side-story agent keeps the ids it was started with and
 * uses them when an arrival is reported; the princess's agent passes on the first arrival alone.
 */
#include "home/chibi/sd_stage_agent.h"

#include "engine/behaviour/behaviour_tree.h"
#include "engine/object/global.h"
#include "home/incidents/incident_mgr.h"
#include "home/ports.h"

namespace vorda {

void SDStageAgent::Init() {
  if (!_BehaviorTree) _BehaviorTree = GetComponent<engine::BehaviourTree>();
}

void SDStageAgent::Write(SDStageCmd cmd, const std::string& key, const engine::Any& value) {
  if (_load) {
    if (_BehaviorTree) _BehaviorTree->SetVariable(key, value);
  } else {
    Push(cmd, key, value);
  }
}

void SDStageAgent::Terminate() {
  if (!_load) Push(SDStageCmd::Null, "", engine::Any(std::string()));
}

void SDStageAgent::MoveTo(Vector3 position, float speed, const std::string& movename) {
  Init();
  // The kind is what HandOver reads when it passes the command to the tree, so it is set only
  // along with a direct write.
  if (_load) _SDStageCmd = SDStageCmd::Move;
  Write(SDStageCmd::Move, "isCmd", engine::Any(true));
  Write(SDStageCmd::Move, "cmdPos", engine::Any(position));
  Write(SDStageCmd::Move, "speed", engine::Any(speed));
  Write(SDStageCmd::Move, "walkname", engine::Any(movename.empty() ? defaultWalkName : movename));
  Terminate();
}

void SDStageAgent::Play(const std::string& spinename, int playCount, bool overtoidle) {
  Init();
  if (_load) {
    _SDStageCmd = SDStageCmd::Action;
    Write(SDStageCmd::Action, "isCmd", engine::Any(true));
    Write(SDStageCmd::Action, "cmdAnimation", engine::Any(spinename));
    Write(SDStageCmd::Action, "playCount", engine::Any(playCount));
    Write(SDStageCmd::Action, "overtoidle", engine::Any(overtoidle));
    return;
  }
  Push(SDStageCmd::Action, "isCmd", engine::Any(true));
  Push(SDStageCmd::Action, "overtoidle", engine::Any(overtoidle));
  Push(SDStageCmd::Action, "cmdAnimation", engine::Any(spinename));
  Push(SDStageCmd::Action, "playCount", engine::Any(playCount));
  Terminate();
}

void SDStageAgent::PlayIdle() {
  Init();
  if (_load) _SDStageCmd = SDStageCmd::Action;
  // Sets no animation name or count: in the tree those keep what an earlier Play wrote.
  Write(SDStageCmd::Action, "isCmd", engine::Any(true));
  Terminate();
}

void SDStageAgent::Push(SDStageCmd cmd, const std::string& key, const engine::Any& value) {
  cmdq.emplace_back(cmd, key, value);
}

CmdCacheData SDStageAgent::Pop() {
  if (cmdq.empty()) return CmdCacheData(DONE);
  CmdCacheData next = std::move(cmdq.front());
  cmdq.pop_front();
  return next;
}

void SDStageAgent::Done(Handle<SDStageAgent> sdsa, SDStageCmd cmd) { _SDStageAgentDone(sdsa, cmd); }

// Hides the base method instead of overriding it, so the static type of the handle decides which
// listeners are told.
void SDOllaAgent::Done(Handle<SDOllaAgent> sdsa, SDStageCmd cmd) { _SDOllaAgentDone(sdsa, cmd); }

// Side stories and the princess.

void SDGaidenAgent::SDGaidenAgent_Msg_Start(HonJinConfigType t, int hostid, int finishid, int selectid) {
  _HonJinConfigType = t;
  _hostid = hostid;
  _finishid = finishid;
  _selectid = selectid;
  _HonjinTaskState = Game::HonjinTaskState::HonjinTaskState_Received;
}

void SDGaidenAgent::SDGaidenAgent_Msg_Done(int hosthonjinid) {
  switch (_HonJinConfigType) {
    case HonJinConfigType::HonjinEventType_Gaiden:
      // 1 gives the award and leaves the task state as it is, 0 reports the arrival and finishes
      // the task, and other values do nothing.
      if (hosthonjinid == 1) {
        IncidentMgr::Instance()->GaidenAward(_hostid, _selectid, _finishid);
      } else if (hosthonjinid == 0) {
        IncidentMgr::Instance()->GaidenArrive(_hostid, _selectid, _finishid);
        _HonjinTaskState = Game::HonjinTaskState::HonjinTaskState_Finish;
      }
      break;
    case HonJinConfigType::HonjinEventType_RunningMan:
      IncidentMgr::Instance()->HHEventCellAddRunningManDone(_hostid);
      break;
    default: break;
  }
}

void SDPricessAgent::PrincessDone(int /*hosthonjinid*/) {
  if (IsDone) return;
  // Set before the call, so a report that comes in during it is turned away as well.
  IsDone = true;
  engine::Global<HomePorts>().showDispatchStarted();
}

}  // namespace vorda
