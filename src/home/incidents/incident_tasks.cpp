// The incident manager's home tasks: a tap on a task chibi plays its "get" story and offers it, the take request,
// the delivery story of a task that is done, the award claim and a task's battle.
#include <algorithm>
#include <charconv>

#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/sd_configs.h"
#include "design/home/task_configs.h"
#include "design/interface/guide_enums.h"
#include "design/items/item.h"
#include "design/stages/stage_config.h"
#include "engine/object/global.h"
#include "features/portrait/panel/painting_panel.h"
#include "home/chibi/sd_agent.h"
#include "home/hub/hon_jin_manager.h"
#include "home/incidents/incident_mgr.h"
#include "home/incidents/red_alert.h"
#include "home/ports.h"
#include "home/screens/honjin_task_panel.h"
#include "net/requests/battle_protocols.h"
#include "net/session/player_net_work.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"
#include "platform/sound/sound_manager.h"
#include "player/ports.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using Game::HonjinTaskState;

constexpr int kFavorItem = 10;
constexpr int kHiddenAwardItem = 15;

bool IsProgressComplete(const Game::HonjinTaskData& data) {
  return data.TaskProcessData.Param >= data.TaskFinishData.Param;
}

/// The task id that a task location names; -1 for a text that is no number.
int TaskIdOf(const std::string& eventid) {
  int id = 0;
  const auto [end, error] = std::from_chars(eventid.data(), eventid.data() + eventid.size(), id);
  return error == std::errc() && end == eventid.data() + eventid.size() ? id : -1;
}

const TaskConfig* TaskOf(const std::string& eventid) {
  const int id = TaskIdOf(eventid);
  return id == -1 ? nullptr : TaskConfig::_()->GetData(id);
}

/// The lineup of a task's battle goes back to the hub's window where the place has none of its own.
std::string BattleBackWindowName() {
  return HonJinGod::Instance()->GetCurrentHonjinWindowName().value_or("HonJinPanel");
}

/// Opens the task panel over the home base's window, to which it returns, on the task.
void ShowTaskPanel(int taskid) {
  const Handle<ICBPanel> tasks = CBGameUIManager::Instance()->OpenWindow("SeeSbPanel");
  if (!tasks) return;
  tasks->SetPrePanelName(HonJinGod::Instance()->GetCurrentHonjinWindowName().value_or(""));
  engine::Global<HomePorts>().showTask(tasks, taskid);
}

/// Plays her story of the task, which carries the task for its end to offer; false where it cannot be played. A story
/// that `TaskGet` plays carries it too: without it, its end would have no task to offer.
bool PlayTaskStory(IncidentMgr& incidents, int taskid, const std::string& story) {
  return engine::Global<HomePorts>().playLivingStoryNamed(Game::StoryClass::StoryClass_Hero, story,
                                                          Bind(&incidents, &IncidentMgr::TaskGetCompleteCallback),
                                                          Bind(&incidents, &IncidentMgr::TaskGetCloseCallback), taskid);
}

}  // namespace

// Taking a task.

bool IncidentMgr::TaskGetStatus(int /*honjinid*/, Handle<SDAgent> sda) {
  if (!sda || !sda->_HJEvent || sda->_HJEvent->EventID.empty()) return false;
  const TaskConfig* tc = TaskOf(sda->_HJEvent->EventID);
  if (!tc || tc->GetXmlId.empty()) return false;
  // Her story asks the question of the task in hand, which would otherwise be whichever task was handled last.
  _TaskID = tc->TaskID;
  return PlayTaskStory(*this, tc->TaskID, tc->GetXmlId);
}

void IncidentMgr::TaskGetCompleteCallback(Handle<CProcess> p) {
  // A story that ends as it starts has no task yet; it was played for the task in hand.
  const std::optional<int> carried = engine::Global<HomePorts>().storyUserData(p).As<int>();
  OfferTask(carried.value_or(_TaskID));
}

void IncidentMgr::OfferTask(int taskid) {
  const Handle<HonjinTaskPanel> offer = CBGameUIManager::Instance()->OpenWindow<HonjinTaskPanel>();
  if (!offer) return TaskGetCloseCallback(nullptr);
  offer->Fresh(taskid,
               Bind(this,
                    [this, taskid] {
                      RequestTASK_OP(taskid, Game::HonjinTaskOp::HonjinTask_Take);
                      TaskGetCloseCallback(nullptr);
                    }),
               Bind(this, [this] { TaskGetCloseCallback(nullptr); }));
}

void IncidentMgr::TaskGetCloseCallback(Handle<CProcess> /*p*/) { ResumeHome(); }

bool IncidentMgr::TaskIngStatus(int honjinid) {
  const std::shared_ptr<Game::HonjinTaskData> task = RedAlert::_().GetTask(honjinid);
  if (!task) return false;
  ShowTaskPanel(task->TaskID);
  return true;
}

bool IncidentMgr::TaskGet(int taskid, int /*honjinid*/) {
  _TaskID = taskid;
  const std::shared_ptr<Game::HonjinTaskData> data = GetData(taskid);
  if (!data || data->TaskState != HonjinTaskState::HonjinTaskState_None) return false;
  const TaskConfig* tc = TaskConfig::_()->GetData(taskid);
  if (!tc || tc->GetXmlId.empty()) {
    OfferTask(_TaskID);
    return true;
  }
  if (!PlayTaskStory(*this, taskid, tc->GetXmlId)) SeeSBCloseDelegate(nullptr);
  return true;
}

void IncidentMgr::RequestTASK_OP(int taskid, Game::HonjinTaskOp op) {
  _HonjinTaskOpReq = Game::HonjinTaskOpReq{taskid, op};
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::HUNJIN_TASK_OP, *_HonjinTaskOpReq, true);
}

void IncidentMgr::GiveUp(int taskid) { RequestTASK_OP(taskid, Game::HonjinTaskOp::HonjinTask_Giveup); }

void IncidentMgr::HUNJIN_TASK_OP() {
  engine::Global<HomePorts>().refreshTaskItems();
  const std::optional<Game::HonjinTaskOpReq> request = std::exchange(_HonjinTaskOpReq, std::nullopt);
  if (!request || request->OperateType != Game::HonjinTaskOp::HonjinTask_Take) return;
  if (const PlayerPorts& ports = engine::Global<PlayerPorts>(); !ports.isTutorialOver())
    ports.raiseTutorialSave(GuideEnums::SaveCondition::ProtocolID, ServerCSCmdsCodes::HUNJIN_TASK_OP);
  const TaskConfig* tc = TaskConfig::_()->GetData(request->TaskID);
  if (!tc) return;
  bool delivered = false;
  const std::string key = std::to_string(request->TaskID);
  for (const auto& [id, sda] : dicSDAgent) {
    const HonJinConfig* row = HonJinConfig::_()->GetData(id);
    if (!row || row->EventID != key) continue;
    delivered = IsStraightDelive(*tc, id);
    break;
  }
  if (!delivered && tc->GetXmlIdStageID != 0) ReadyBattle(*tc, BattleBackWindowName());
}

// Delivering.

bool IncidentMgr::IsStraightDelive(const TaskConfig& tc, int honjinid) {
  const TaskFinishConfig* finish = tc.FinishID.empty() ? nullptr : TaskFinishConfig::_()->GetData(tc.FinishID.front());
  if (!finish || finish->EventID != static_cast<int>(Game::HonjinTaskFinishEvent::HonjinTaskFinishEvent_Story))
    return false;
  SDAgentSeeSB(honjinid, tc.SetXmlId);
  return true;
}

bool IncidentMgr::SDAgentSeeSB(int honjinid, const std::string& xmlid) {
  const HonJinConfig* row = HonJinConfig::_()->GetData(honjinid);
  if (!row) return false;
  const SDConfig* sdc = SDConfig::LoadSD(row->SDID);
  const int taskid = TaskIdOf(row->EventID);
  const bool result = IsNeedSubmitTask(taskid) ? SeeSBSubmitTask(taskid, xmlid, Game::TaskAwardType::TaskAwardType_None)
                                               : TaskGet(taskid, honjinid);
  if (result) return true;
  return sdc && EnterPainting(sdc->heroid, honjinid);
}

bool IncidentMgr::IsNeedSubmitTask(int taskid) const {
  const std::shared_ptr<Game::HonjinTaskData> data = GetData(taskid);
  return data && data->TaskState == HonjinTaskState::HonjinTaskState_Received && IsProgressComplete(*data);
}

bool IncidentMgr::SeeSBSubmitTask(int taskid, const std::string& xmlid, Game::TaskAwardType tat) {
  _TaskID = taskid;
  _XmlID = xmlid;
  _TAT = tat;
  return IsSubmitTaskCallBack();
}

bool IncidentMgr::IsSubmitTaskCallBack() {
  const std::shared_ptr<Game::HonjinTaskData> data = GetData(_TaskID);
  if (!data) return false;
  if (data->TaskState == HonjinTaskState::HonjinTaskState_Received && !IsProgressComplete(*data)) return false;
  SubmitTask(_TaskID, _XmlID, _TAT);
  return true;
}

void IncidentMgr::SubmitTask(int taskid, const std::string& xmlid, Game::TaskAwardType tat) {
  _TaskID = taskid;
  _XmlID = xmlid;
  _TAT = tat;
  if (const Handle<HonJinManager> manager = HonJinManager::_) {
    manager->Stop(Bind(this, &IncidentMgr::BlurSubmitTask), true);
  } else {
    BlurSubmitTask(true);
  }
}

void IncidentMgr::BlurSubmitTask(bool /*flag*/) {
  const bool played = engine::Global<HomePorts>().playLivingStoryNamed(
      Game::StoryClass::StoryClass_Hero, _XmlID, Bind(this, &IncidentMgr::SeeSBCompleteDelegate),
      Bind(this, &IncidentMgr::SeeSBCloseDelegate), {});
  if (!played) SeeSBCloseDelegate(nullptr);
}

void IncidentMgr::SeeSBCompleteDelegate(Handle<CProcess> /*p*/) { LotteryAward(_TaskID, 0); }

void IncidentMgr::SeeSBCloseDelegate(Handle<CProcess> /*p*/) { ResumeHome(); }

void IncidentMgr::LotteryAward(int taskid, int /*awardindex*/) {
  _TaskID = taskid;
  // The player hands it in on the task panel.
  ShowTaskPanel(taskid);
  ResumeHome();
}

// The award.

void IncidentMgr::TaaaaaaaaaaaskAward(int taskid, int awardindex, Game::TaskAwardType tat) {
  const TaskAwardConfig* tac = nullptr;
  if (GetTaskReward(taskid, awardindex, tat, tac)) RequestTASK_AWARD(taskid, tac, tat);
}

bool IncidentMgr::GetTaskReward(int taskid, int /*awardindex*/, Game::TaskAwardType /*tat*/,
                                const TaskAwardConfig*& tac) const {
  const TaskConfig* tc = TaskConfig::_()->GetData(taskid);
  tac = tc ? TaskAwardConfig::_()->GetData(tc->AwardID) : nullptr;
  return tc != nullptr;
}

void IncidentMgr::RequestTASK_AWARD(int taskid, const TaskAwardConfig* tac, Game::TaskAwardType tat) {
  // A task without an award row claims award 0, which the server answers as it sees fit.
  _HonjinTaskAwardData = Game::HonjinTaskAwardData{taskid, tat, tac ? tac->AwardID : 0};
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::HUNJIN_TASK_AWARD, *_HonjinTaskAwardData, true);
}

void IncidentMgr::OnTaskAward(const Game::ItemDataList& items) {
  // Each award shows its own gain: one without favour shows none, not the last one's.
  const auto favor = std::ranges::find(items.ItemDatas, kFavorItem, &Game::ItemData::ItemID);
  _addfavor = favor != items.ItemDatas.end() ? favor->Count : 0;
  _listitems.ItemDatas.clear();
  for (const Game::ItemData& item : items.ItemDatas) {
    if (item.ItemID != kFavorItem && item.ItemID != kHiddenAwardItem) _listitems.ItemDatas.push_back(item);
  }
}

void IncidentMgr::HUNJIN_TASK_AWARD(bool success) {
  const std::optional<Game::HonjinTaskAwardData> request = std::exchange(_HonjinTaskAwardData, std::nullopt);
  if (!success || !request) return;
  const TaskConfig* tc = TaskConfig::_()->GetData(request->TaskID);
  if (request->AwardType != Game::TaskAwardType::TaskAwardType_None) return;
  const int heroid = tc && tc->Hero() ? tc->Hero()->HeroID : 0;
  RewardPanel::ShowReward(
      _listitems.ItemDatas, Bind(this, [this, heroid] {
        if (_addfavor < 1) return;
        if (const Handle<PaintingPanel> painting = CBGameUIManager::Instance()->OpenWindow<PaintingPanel>())
          painting->ShowFavorUp(_addfavor, heroid, SceneType::Normal, -1, "Clothes_A");
      }));
}

std::shared_ptr<Game::HonjinTaskData> IncidentMgr::GetData(int taskid) const {
  const auto found = RedAlert::_().dicTaskData.find(taskid);
  return found != RedAlert::_().dicTaskData.end() ? found->second.data : nullptr;
}

const TaskConfig* IncidentMgr::CurrentTask() const {
  return _TaskID == -1 ? nullptr : TaskConfig::_()->GetData(_TaskID);
}

// A task's battle.

void IncidentMgr::ReadyBattle(const TaskConfig& tc, const std::string& prePanelName) {
  HomePorts& ports = engine::Global<HomePorts>();
  ports.setBattleStage(StageConfig::_()->GetData(tc.GetXmlIdStageID));
  if (!_battleStart) {
    _battleStart = [] {
      StageStartProtocol::SendRPC([] {
        HonJinGod::Instance()->GetCfg()->storybattle = true;
        CBGameUIManager::Instance()->OpenWindow("StageLoadingPanel");
        engine::Global<HomePorts>().enterBattle(3.0f);
      });
    };
  }
  ports.startOnLineupFormed(_battleStart);
  if (const Handle<ICBPanel> lineup = CBGameUIManager::Instance()->OpenWindow("LineupPanel")) {
    lineup->SetPrePanelName(prePanelName);
  }
  SoundManager::Instance()->PlayMusic(BGM::Battle01, 0, 0);
}

}  // namespace vorda
