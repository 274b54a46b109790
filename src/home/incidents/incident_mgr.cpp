// The incident manager's life-cycle: loading the zone's incidents, their chibis and running men, and the marks over
// their heads.
#include "home/incidents/incident_mgr.h"

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "core/time/coroutine_mgr.h"
#include "design/global_design_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/sd_configs.h"
#include "design/interface/guide_events.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/object/global.h"
#include "engine/scene/scene.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_stage_agent.h"
#include "home/chibi/task_agent.h"
#include "home/gaiden/gaiden_center.h"
#include "home/hub/hon_jin_camera.h"
#include "home/hub/hon_jin_manager.h"
#include "home/incidents/hh_map_cell.h"
#include "home/incidents/red_alert.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

// Keeps the chibis on stage in step with the zone the player is in. HonjinMEnter clears the old
// ones and starts the Loading coroutine; after that OnFrame reloads whenever _freshLoad is set and
// IsForbidLoad permits it. HHEventCellAdd puts a cell's chibi into dicSDAgent and FreshTaskStatus
// sets the marks, while running men join and leave the same map under their location id. The map
// holds one chibi per id, so an id already present is not loaded again, and removal goes through
// Dismiss so that the billboard goes as well.
void IncidentMgr::OnAwake() { KeepAcrossSceneLoads(); }
namespace {

using enum HonJinConfigType;
using Game::HonjinTaskState;

constexpr char kMark[] = "Effect/Prefabe/uieffect_benzheng_qibao_yuehui_";
constexpr char kStartButton[] = "GameUIRoot/BillBoard/{0} (SDAgent)/startButton";

// Picks the column of the HonjinTaskState_ tables for a kind of location. Results stay within 0 to
// 4, which also fits the five entries of HonjinTaskState_Giveup; a new column must exist in every
// table. Kinds not listed get column 0, which is blank throughout.
int MarkColumn(HonJinConfigType type) {
  switch (type) {
    case HonjinEventType_Task:
    case HonjinEventType_ChipTask:
    case HonjinEventType_InitTask:
    case HonjinEventType_SingleTask: return 1;
    case HonjinEventType_MainStory: return 2;
    case HonjinEventType_DelegationGoods:
    case HonjinEventType_DelegationMove: return 3;
    case HonjinEventType_Delegation: return 4;
    default: return 0;
  }
}

void RaiseGuide(GuideEnums::TriggerType type, std::string name, Handle<GameObject> target = nullptr) {
  WorldEvent::Dispatcher(EventConfig::GUIDE_TRIGGER_EVENT, Any(GuideTrigger(type, std::move(name), std::move(target))));
}

/// The row's chibi event, as the mark and the running man read it.
const SDEventConfig* EventRow(const HonJinConfig& row) {
  // The lookup by id can come back null, so both callers test the result before reading it.
  return row.SDE ? row.SDE : SDEventConfig::LoadSDEventCSV(row.SDEventID);
}

}  // namespace

// Indexed by MarkColumn. An empty entry shows no mark: column 3, goods and move delegations, is
// blank in every state, and column 4, plain delegations, has a mark only in this table.
const std::string IncidentMgr::HonjinTaskState_None[6] = {
    "", std::string(kMark) + "01_once", std::string(kMark) + "01_story",
    "", std::string(kMark) + "01_dele", std::string(kMark) + "01_gaiden"};
const std::string IncidentMgr::HonjinTaskState_Received[6] = {
    "", std::string(kMark) + "02_once", std::string(kMark) + "02_story", "", "", std::string(kMark) + "02_gaiden"};
const std::string IncidentMgr::HonjinTaskState_Received_CAN[6] = {
    "", std::string(kMark) + "03_once", std::string(kMark) + "03_story", "", "", std::string(kMark) + "03_gaiden"};
const std::string IncidentMgr::HonjinTaskState_Finish[6] = {
    "", std::string(kMark) + "04_once", std::string(kMark) + "04_story", "", "", std::string(kMark) + "04_gaiden"};
const std::string IncidentMgr::HonjinTaskState_Giveup[5] = {"", "", "", "", ""};

IncidentMgr::IncidentMgr() = default;
IncidentMgr::~IncidentMgr() = default;

// The coroutine runs on CoroutineMgr, not on this object, so it has to be stopped here or it could
// resume on a destroyed manager.
void IncidentMgr::OnDestroy() {
  StopCoroutineStep();
  SingletonMono::OnDestroy();
}

// Loading.

AsyncHonjinGodRequest& IncidentMgr::HonjinMEnter(HonJinTopology hjt) {
  _AsyncHonjinGodRequest.IsDone = false;
  // Away from home there is nothing to load: the handle comes back done, and _isInHJ and the
  // present chibis stay as they were.
  if (hjt == HonJinTopology::away) {
    _AsyncHonjinGodRequest.IsDone = true;
    return _AsyncHonjinGodRequest;
  }
  _isInHJ = true;
  Load(hjt);
  // Load has just raised the flag, but the load it asks for starts below. Left up, it would make
  // OnFrame stop this coroutine and start a second one.
  _freshLoad = false;
  Unload(true);
  StopCoroutineStep();
  StartLoading();
  return _AsyncHonjinGodRequest;
}

void IncidentMgr::HonjinMLeave() {
  if (!_isInHJ) return;
  _isInHJ = false;
  StopCoroutineStep();
  // OnFrame ignores the flag while _isInHJ is false, so raising it here starts nothing.
  _freshLoad = true;
  Unload(true);
}

// Only records the zone and raises the flag. The work starts in the first frame that IsForbidLoad
// lets through, so several requests made before then cost one load.
void IncidentMgr::Load(HonJinTopology hjt) {
  _HJT = hjt;
  _freshLoad = true;
}

void IncidentMgr::Reload() { Load(_HJT); }

void IncidentMgr::RefreshHonjinSD() { _freshLoad = true; }

// Stops a running load first, then takes down the newbie and the incident chibis. Dismiss does not
// touch dicSDAgent, which keeps the loop valid; the map is emptied afterwards.
void IncidentMgr::Unload(bool /*dispose*/) {
  StopStep();
  UnloadNewbie();
  for (const auto& [id, sda] : dicSDAgent) Dismiss(sda);
  dicSDAgent.clear();
}

void IncidentMgr::Dismiss(Handle<SDAgent> sda) {
  // A chibi that went with its scene still leaves its billboard behind, under the UI.
  HonJinGod::Instance()->UnregHonjinBB(sda);
  if (!sda) return;
  sda->GetTransform()->SetParent(nullptr);
  engine::Destroy(sda->GetGameObject());
}

// Guards the start of a reload as well as each added chibi, mark refresh and running man. Callers
// that are refused simply return, so whatever they wanted has to be asked for again.
bool IncidentMgr::IsForbidLoad() const {
  const Handle<HonJinGod> god = HonJinGod::Instance();
  if (god->CurHonJinScene() == HonJinTopology::away) return true;
  if (!HonJinManager::_) return true;
  if (god->IsLoadingHonjin()) return true;
  if (!_AsyncHonjinGodRequest.IsDone) return true;
  return HonJinApi::IsStage();
}

void IncidentMgr::OnFrame() {
  if (_isInHJ) UpdateLoad();
}

bool IncidentMgr::UpdateLoad() {
  // A forbidden load leaves the flag up, so the request is tried again on the next frame instead
  // of being lost. Chibis are not unloaded here; those already in dicSDAgent stay.
  if (!_freshLoad || IsForbidLoad()) return false;
  _freshLoad = false;
  StopCoroutineStep();
  StartLoading();
  return true;
}

void IncidentMgr::StartLoading() { _Coroutine = CoroutineMgr::Instance()->MyStartCoroutine(Loading(_HJT)); }

// Does the real work in Step1 before the first wait, closes the task panel one frame later, and
// ends through StopStep another frame after that, which also drops its own handle.
Routine IncidentMgr::Loading(HonJinTopology hjt) {
  Step1(hjt);
  co_await engine::NextFrame();
  if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance()) ui->CloseWindow("HonjinTaskPanel");
  co_await engine::NextFrame();
  StopStep();
}

void IncidentMgr::Step1(HonJinTopology hjt) {
  RedAlert::_().HonjinDataReal();
  if (const HonJinConfig* newbie = HonJinConfig::_()->GetItem(99998, _errmsg)) UpdateNewbie(*newbie, hjt);
  RedAlert::_().LoadAllHonjinID();
}

// Unlike StopCoroutineStep, this also marks the request done. IsForbidLoad refuses everything
// while IsDone is false, so a load cut short without it would block later ones.
void IncidentMgr::StopStep() {
  StopCoroutineStep();
  _AsyncHonjinGodRequest.IsDone = true;
}

void IncidentMgr::StopCoroutineStep() {
  // The member is emptied before the stop, so a repeated call finds nothing to do.
  if (const RoutineHandle running = std::exchange(_Coroutine, nullptr))
    if (const Handle<CoroutineMgr> host = CoroutineMgr::Instance()) host->MyStopCoroutine(running);
}

void IncidentMgr::Modify(HonJinGod::Context& context) {
  if (!triggerShop) return;
  // Used up even when the shop is not found below, so the camera is redirected at most once per
  // trigger.
  triggerShop = false;
  const Handle<GameObject> shop = engine::Scenes::FindObject("99995");
  if (!shop || !context) return;
  context->_hjt = HonJinTopology::honjin;
  context->_LookAtPos = shop->GetTransform()->Position().x;
}

// Incident chibis.

bool IncidentMgr::HHEventCellAdd(const std::shared_ptr<HHEventCell>& cell) {
  if (IsForbidLoad() || !cell || !cell->hjc) return false;
  const Handle<HonJinGod> god = HonJinGod::Instance();
  // A cell of another zone is refused, since its chibi would appear on the wrong stage.
  if (cell->_hjt != god->CurHonJinScene()) return false;
  const int id = cell->hjc->HonjinID;
  if (dicSDAgent.contains(id)) return false;
  const Handle<SDAgent> sda = god->LoadShinjuku(id, cell->_hjt, _errcode);
  if (!sda) return false;
  sda->_HJEvent->EventID = cell->hjc->EventID;
  sda->GetGameObject()->SetName(std::to_string(id));
  sda->Birth();
  dicSDAgent.emplace(id, sda);
  god->RegHonjinBB(sda);
  // The rest only serves the tutorial. The chibi is already in place, so the result is true either
  // way.
  if (engine::Global<PlayerPorts>().isTutorialOver()) return true;
  RaiseGuide(GuideEnums::TriggerType::MainNPCLoaded, sda->GetGameObject()->Name());
  const Handle<GaidenCenter> gaiden = GaidenCenter::Instance();
  const auto refresh = gaiden->dicRefreshSDAgent.find(id);
  if (refresh != gaiden->dicRefreshSDAgent.end() && refresh->second->EventState) {
    // The button is found by its scene path: id 1201 gives "GameUIRoot/BillBoard/1201
    // (SDAgent)/startButton". Without a button no guide event is raised.
    if (const Handle<GameObject> button = engine::Scenes::FindObject(Format(kStartButton, id)))
      RaiseGuide(GuideEnums::TriggerType::InitOver, "GaidenEvent", button);
  }
  if (gaiden->IsHonjinAward(id)) {
    if (const Handle<GameObject> button = engine::Scenes::FindObject(Format(kStartButton, id)))
      RaiseGuide(GuideEnums::TriggerType::InitOver, "HonjinAward", button);
  }
  return true;
}

// Chibis are matched by heroine, not by location: each one whose location the cache assigns to the
// cell's instanceid is refreshed, so one cell can change several chibis or none.
void IncidentMgr::FreshTaskStatus(const std::shared_ptr<HHEventCell>& cell) {
  if (IsForbidLoad() || !cell || !cell->hjc || !cell->hjd) return;
  if (cell->_hjt != HonJinGod::Instance()->CurHonJinScene()) return;
  const HonJinConfig& row = *cell->hjc;
  RedAlert& cache = RedAlert::_();
  const Vector2 offset = JustOffSet(*cell);
  const auto setMark = [](Handle<SDAgent> sda, const std::string& mark) {
    // PlayOneShot comes after the new mark is stored, so that the agent plays with the current
    // value.
    sda->_HJEvent->comma = mark;
    sda->_TaskAgent->PlayOneShot();
  };
  for (const auto& [id, sda] : dicSDAgent) {
    int owner = 0;
    if (!sda || !sda->_HJEvent || !sda->_TaskAgent || !cache.GetHonjinHero(id, owner) || owner != cell->instanceid)
      continue;
    if (!row.SDBubble.empty()) sda->OpenSDBubble();
    switch (static_cast<HonjinTaskState>(cell->hjd->HonjinState)) {
      case HonjinTaskState::HonjinTaskState_Received: {
        sda->_TaskAgent->SetTaskOffset(offset.x, offset.y);
        setMark(sda, GetTaskStateHint(row, HonjinTaskState::HonjinTaskState_Received, false));
        const SDEventConfig* sde = EventRow(row);
        // When the event row or its effect is missing, the effect shown before is left alone.
        if (const SDEffectConfig* effect = sde ? SDEffectConfig::LoadSDEffect(sde->effect_state) : nullptr)
          sda->_TaskAgent->SetEffect(effect->res, sde->effect_state_offset_x, sde->effect_state_offset_y);
        break;
      }
      case HonjinTaskState::HonjinTaskState_None:
        sda->_TaskAgent->SetTaskOffset(offset.x, offset.y);
        // Where IsExistHud holds, the mark already over her head is kept; only the offset has been
        // renewed.
        if (IsExistHud(*cell)) break;
        setMark(sda, GetTaskStateHint(row, HonjinTaskState::HonjinTaskState_None, false));
        // A goods or move delegation with a negative HID gets neither mark nor effect, so an
        // effect left from an earlier state is cleared too.
        if ((row.EventType == HonjinEventType_DelegationGoods || row.EventType == HonjinEventType_DelegationMove) &&
            row.HID < 0) {
          setMark(sda, "");
          sda->_TaskAgent->SetEffect("", 0, 0);
        }
        break;
      default: {
        if (IsExistHud(*cell)) break;
        sda->_TaskAgent->SetTaskOffset(offset.x, offset.y);
        setMark(sda, "");
        sda->_TaskAgent->SetEffect("", 0, 0);
        // The chibi cleared here is the one at the row's own location, which need not be the one
        // in this pass. With an empty EventID, TaskGetStatus returns false and a tap offers no
        // task.
        const auto own = dicSDAgent.find(row.HonjinID);
        if (own != dicSDAgent.end() && own->second && own->second->_HJEvent) own->second->_HJEvent->EventID.clear();
        break;
      }
    }
  }
}

void IncidentMgr::RemoveHonJin(int id) {
  const auto found = dicSDAgent.find(id);
  if (found == dicSDAgent.end()) return;
  // The handle is copied out because erasing invalidates the iterator.
  const Handle<SDAgent> sda = found->second;
  dicSDAgent.erase(found);
  Dismiss(sda);
}

// On failure pos keeps its old value, whereas the overload below sets its handle to null.
bool IncidentMgr::GetHonJinPos(int id, Vector3& pos) const {
  Handle<SDAgent> sda;
  if (!GetHonJinPos(id, sda)) return false;
  pos = sda->GetTransform()->Position();
  return true;
}

bool IncidentMgr::GetHonJinPos(int id, Handle<SDAgent>& sda) const {
  const auto found = dicSDAgent.find(id);
  sda = found != dicSDAgent.end() ? found->second : nullptr;
  return static_cast<bool>(sda);
}

bool IncidentMgr::IsCaneAddRunningMan(int honjinid, HHMapCell& map, Vector3& start, Vector3& end) {
  if (IsForbidLoad()) return false;
  // She is already on stage, so no path is worked out and start and end are left untouched.
  if (dicSDAgent.contains(honjinid)) return true;
  const HonJinConfig* row = HonJinConfig::_()->GetData(honjinid);
  const SDEventConfig* sdec = row ? (row->SDEC ? row->SDEC : EventRow(*row)) : nullptr;
  if (!sdec) return false;
  // The map is given her speed before it is asked for a path. SDEC takes precedence over the event
  // row, and with neither there is no running man.
  map.RunMapStart(sdec->speed);
  return map.GetPath(HonJinGod::Instance()->CurHonJinScene(), start, end);
}

void IncidentMgr::HHEventCellAddRunningManAdd(int honjinid, Vector3 start, Vector3 end) {
  if (IsForbidLoad()) return;
  const Handle<HonJinGod> god = HonJinGod::Instance();
  Handle<SDAgent> sda;
  // A later call for a chibi on stage skips creation and ignores start and end, so she is not
  // thrown back to the beginning of her walk.
  const bool isNew = !GetHonJinPos(honjinid, sda);
  if (isNew) {
    sda = god->NewGaidenSDAgent(honjinid, end, honjinid, HonjinEventType_RunningMan);
    if (!sda) return;
    sda->GetGameObject()->SetName(std::to_string(honjinid));
    // She is created with the end point and then moved to the start, before Birth and before her
    // behaviour tree is started.
    sda->GetTransform()->SetPosition(start);
    sda->Birth();
    god->RegHonjinBB(sda);
    dicSDAgent.emplace(honjinid, sda);
    sda->GetGameObject()->AddComponent<SDGaidenAgent>();
  }
  if (const Handle<SDGaidenAgent> gaiden = sda->GetComponent<SDGaidenAgent>())
    gaiden->SDGaidenAgent_Msg_Start(HonjinEventType_RunningMan, honjinid, -1, -1);
  // Every pass of the cache asks again. Restarting a walk that is under way would start her arrival over each time,
  // so that she never arrives: only a new running man, or one whose tree has stopped, sets out.
  const Handle<engine::BehaviourTree> tree = sda->GetMainBT();
  if (tree && (isNew || !tree->IsRunning())) {
    tree->Stop();
    tree->Start();
  }
}

void IncidentMgr::HHEventCellAddRunningManDone(int honjinid) {
  // Removal comes first because HHEventCellAdd refuses an id that is still in dicSDAgent. It
  // happens even if the location has no row; only the spawn needs one.
  RemoveHonJin(honjinid);
  if (const HonJinConfig* row = HonJinConfig::_()->GetData(honjinid)) RedAlert::_().Spawn(row->HID);
}

// An unknown location gives false here, and therefore true from IsNeedRunningMan.
bool IncidentMgr::IsBreakRunningMan(int honjinid) const {
  const HonJinConfig* row = HonJinConfig::_()->GetData(honjinid);
  return row && row->EventType == HonjinEventType_GaidenEvent;
}

bool IncidentMgr::IsNeedRunningMan(int honjinid) const { return !IsBreakRunningMan(honjinid); }

// Side-story kinds always count. Others need a non-zero event id and a trigger time that has been
// reached: with a trigger time of 1000, server time 999 gives false and 1000 gives true. A trigger
// time of 0 means false.
bool IncidentMgr::IsExistHud(const HHEventCell& cell) const {
  const HonJinConfigType type = cell.hjc->EventType;
  if (type == HonjinEventType_Gaiden || type == HonjinEventType_GaidenEvent) return true;
  if (cell.hjd->HonjinEventTriggerTime == 0) return false;
  return PlayerResources::Instance()->CurServerTime() >= cell.hjd->HonjinEventTriggerTime &&
         cell.hjd->HonjinEventID != 0;
}

Vector2 IncidentMgr::JustOffSet(const HHEventCell& /*cell*/) const { return Vector2(0); }

// A main-story location in the received state uses column 2, giving the mark ending in "02_story",
// or "03_story" when can is set. Only the received state looks at can; a state not listed gives an
// empty mark.
std::string IncidentMgr::GetTaskStateHint(const HonJinConfig& hjc, HonjinTaskState state, bool can) {
  const int column = MarkColumn(hjc.EventType);
  switch (state) {
    case HonjinTaskState::HonjinTaskState_None: return HonjinTaskState_None[column];
    case HonjinTaskState::HonjinTaskState_Received:
      return can ? HonjinTaskState_Received_CAN[column] : HonjinTaskState_Received[column];
    case HonjinTaskState::HonjinTaskState_Finish: return HonjinTaskState_Finish[column];
    case HonjinTaskState::HonjinTaskState_Giveup: return HonjinTaskState_Giveup[column];
    default: return "";
  }
}

void IncidentMgr::ResumeHome() {
  // The hub manager may be absent, but the run is ended regardless.
  if (const Handle<HonJinManager> manager = HonJinManager::_) manager->Run();
  HonJinGod::Instance()->EndRun();
}

}  // namespace vorda
