/*
 * Keeps the server's picture of the home base in memory and turns changes in it into calls on the
 * incident manager. A location record goes through HHMap, which picks the owner's cell, is stored
 * there as an event, announced by Notify and put on screen by Spawn. A full list that arrives by
 * push is first parked in cacheHonjinDateList; while it waits, single changes and removals edit
 * that list, and HonjinDataReal later merges it into the cells. Tasks take a shorter path through
 * UpdateTaskData into dicTaskData.
 */
#include "home/incidents/red_alert.h"

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "design/heroes/hero_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/task_configs.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "home/gaiden/gaiden_center.h"
#include "home/incidents/hh_map_cell.h"
#include "home/incidents/incident_mgr.h"
#include "home/ports.h"
#include "net/session/player_net_work.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"
#include "player/player_resources.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {
namespace {

using enum HonJinConfigType;

// Owns the instance; _self is a plain pointer to the same object, so the two must be set and
// dropped together.
struct Slot {
  std::unique_ptr<RedAlert> instance;
};

void SetWalkShopFinishTime(int64_t time) {
  // The time is stored before the event goes out, so that a listener that reads it back gets the
  // new value.
  PlayerResources::Instance()->WalkShopFinishTime = time;
  WorldEvent::Dispatcher(EventConfig::UPDATE_FEET);
}

}  // namespace

RedAlert* RedAlert::_self = engine::FirstValue<_self>(nullptr);

RedAlert& RedAlert::_() {
  if (!_self) _self = (engine::Global<Slot>().instance = std::make_unique<RedAlert>()).get();
  return *_self;
}

void RedAlert::Clear() {
  // Without this reset, _() would go on returning the destroyed object. References taken from _()
  // earlier end here too.
  _self = nullptr;
  engine::Global<Slot>().instance.reset();
}

RedAlert::RedAlert() = default;
RedAlert::~RedAlert() = default;

// The login snapshot and the pushes.

void RedAlert::HonJinData(const std::vector<Game::HonjinDate>* Honjins,
                          const std::vector<Game::HonjinFinishedDate>* HonjinFinishs,
                          const std::vector<Game::HonjinTaskData>* HonjinTask) {
  IncidentMgr::Instance()->Unload(true);
  dicherohonjin.clear();
  dicTaskData.clear();
  listhonjinfinish.clear();
  // A null list counts as an empty one: what was known before is already dropped, and nothing
  // replaces it. Records are copied, so the caller's vectors may go away afterwards.
  if (Honjins) {
    for (const Game::HonjinDate& record : *Honjins) HHHonJin(std::make_shared<Game::HonjinDate>(record));
  }
  if (HonjinFinishs) {
    for (const Game::HonjinFinishedDate& record : *HonjinFinishs)
      HHFinishTask(std::make_shared<Game::HonjinFinishedDate>(record));
  }
  if (HonjinTask) {
    for (const Game::HonjinTaskData& record : *HonjinTask) HHTask(std::make_shared<Game::HonjinTaskData>(record));
  }
}

void RedAlert::HonjinDataNtf(std::shared_ptr<Game::HonjinDateList> data) {
  // The list is not applied here. It waits for HonjinDataReal, and a second list that arrives
  // before then replaces the first one whole.
  cacheHonjinDateList = std::move(data);
  IncidentMgr::Instance()->RefreshHonjinSD();
}

void RedAlert::IncidentDataNtf(std::shared_ptr<Game::HonjinTaskData> data) {
  UpdateTaskData(std::move(data), SBop::Update);
}

void RedAlert::IncidentRemoveNtf(int TaskID) {
  auto record = std::make_shared<Game::HonjinTaskData>();
  // The id is enough, because UpdateTaskData reads no other field of the record when it removes.
  record->TaskID = TaskID;
  UpdateTaskData(std::move(record), SBop::Remove);
}

void RedAlert::IncidentFinishNtf(int /*TaskID*/) {}

void RedAlert::RemoveHonJin(int honjinid) {
  // While a list is pending, the removal goes into that list alone; the cells catch up when
  // HonjinDataReal merges it.
  if (cacheHonjinDateList) {
    UpdateLocalCache(honjinid, nullptr);
    return;
  }
  int heroid = 0;
  if (!GetHonjinHero(honjinid, heroid)) return;
  HHMapCell* cell = HHMap(honjinid);
  if (!cell) return;
  // Both ends of a walk can have an incident, so both ids are removed. This has to come before
  // Clear: HHHonJinRemove looks the event up in the cell to see whether it was the shopkeeper's.
  // The whole cell is emptied, whichever of the owner's locations was named.
  if (cell->IsRunMap()) HHHonJinRemove(cell->GetRunmapHonjinId());
  HHHonJinRemove(cell->GetOldHonjinId());
  cell->Clear();
}

void RedAlert::HonjinChangeNtf(std::shared_ptr<Game::HonjinDate> data) {
  if (!data) return;
  // Just one of these two calls has an effect: with a list pending the record goes into the list,
  // otherwise straight into its cell. The pointer is copied rather than moved, because the lines
  // below still read the record.
  if (!cacheHonjinDateList) HHHonJin(data);
  UpdateLocalCache(data->HonjinID, data);
  GaidenCenter::Instance()->RefreshSDAgentHUD(data->HonjinID);
  GaidenCenter::Instance()->RefreshHonjinHUD(*data);
}

void RedAlert::HonjinFinishedNtf(std::shared_ptr<Game::HonjinFinishedDate> data) { HHFinishTask(std::move(data)); }

void RedAlert::ActivityChangeNtf(std::shared_ptr<Game::ActivityChange> ac) {
  // Remembered even when null or flagged; the flag holds back just the journal refresh and the
  // display of the gain.
  _ActivityChange = ac;
  if (!ac || ac->Flag) return;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (!ui) return;
  for (const char* name : {"HonJinPanel", "BSPanel", "DojoPanel", "KitchenPanel", "SpaPanel"}) {
    if (const Handle<CBLuaPanel> panel = ui->GetLuaPanel(name)) panel->ExcAction("RefreshJournal");
  }
  engine::Global<HomePorts>().showDispatchActivityGain(ac->ChangeValue);
}

// The load step.

void RedAlert::HonjinDataReal() {
  if (!cacheHonjinDateList) return;
  const std::vector<Game::HonjinDate> records = cacheHonjinDateList->Honjins;
  // Called for its side effect: it makes a cell for each owner that has none yet, so that the loop
  // over cells below also reaches owners new in this list.
  for (const Game::HonjinDate& record : records) HHMap(record.HonjinID);
  // ApplyPendingTo can reach HHMap, which may insert into the map, so the cells are gathered first
  // instead of being changed during a walk over it. The pointers stay good because each cell is
  // held by its own unique_ptr.
  std::vector<HHMapCell*> cells;
  for (const auto& [key, cell] : dicherohonjin) cells.push_back(cell.get());
  for (HHMapCell* cell : cells) ApplyPendingTo(*cell);
  // Dropped after the merge, since ApplyPendingTo reads it. From here on, pushes act on the cells
  // directly again.
  cacheHonjinDateList = nullptr;
  // The home base's check among the tools shows these records.
  if (const Handle<ICBPanel> check = CBGameUIManager::Instance()->GetPanel("RedPoliceTest")) {
    engine::CallMethod(*check, "ReFresh");
  }
}

void RedAlert::ApplyPendingTo(HHMapCell& cell) {
  const std::vector<Game::HonjinDate>& records = cacheHonjinDateList->Honjins;
  const Game::HonjinDate* last = nullptr;
  for (const Game::HonjinDate& record : records) {
    int owner = 0;
    if (!GetInstanceFor(record.HonjinID, owner) || owner != cell.heroinstance) continue;
    // A cell with a current location takes the first record of its owner and stops; one without
    // takes the last. With records 301 and 302 for the same owner, the former gets 301 and the
    // latter 302.
    if (cell.GetOldHonjinId() != -1) {
      HHHonJin(std::make_shared<Game::HonjinDate>(record));
      return;
    }
    last = &record;
  }
  // Reached when the owner has no record in the list, or the cell had no current location. Old
  // incidents go first, while the cell can still tell what they were, and an owner missing from
  // the list ends up with an empty cell.
  if (cell.IsRunMap()) HHHonJinRemove(cell.GetRunmapHonjinId());
  HHHonJinRemove(cell.GetOldHonjinId());
  cell.Clear();
  if (last) HHHonJin(std::make_shared<Game::HonjinDate>(*last));
}

void RedAlert::LoadAllHonjinID() {
  for (const auto& [key, cell] : dicherohonjin) Spawn(*cell);
}

void RedAlert::UpdateHHMapCell() {
  // The start value of -1 makes the first call do the work at once. After that, the call that
  // brings the timer to zero still returns: with frames of 0.25 s, two calls count 0.5 down to 0
  // and the third does the pass.
  if (_intervalUpdate > 0) {
    _intervalUpdate -= static_cast<float>(engine::Time::Delta());
    return;
  }
  _intervalUpdate = 0.5f;
  for (const auto& [key, cell] : dicherohonjin) {
    cell->HHMapUpdate();
    Spawn(*cell);
  }
}

// Locations.

void RedAlert::HHHonJin(std::shared_ptr<Game::HonjinDate> hd) {
  if (!hd) return;
  HHMapCell* cell = HHMap(hd->HonjinID);
  if (!cell) return;
  auto event = std::make_shared<HHEventCell>();
  // The owner key, which is the hero's id or, for a location without a hero, the location's own
  // id.
  event->instanceid = cell->heroinstance;
  event->hjc = HonJinConfig::_()->GetData(hd->HonjinID);
  event->_hjt = HonJinTopology{hd->HonjinArea};
  // Moved last, because the lines above still read hd; from here the record is reached through the
  // event.
  event->hjd = std::move(hd);
  cell->Add(event->hjd->HonjinID, event);
  Notify(event);
  Spawn(*cell);
}

void RedAlert::HHHonJinRemove(int honjinid) {
  // -1 stands for no location, so callers can pass a cell's id on without testing it.
  if (honjinid == -1) return;
  if (HHMapCell* cell = HHMap(honjinid)) {
    std::shared_ptr<HHEventCell> event;
    if (cell->TryGetValue(honjinid, event) && event->hjc && event->hjc->EventType == HonjinEventType_Shopkeeper)
      SetWalkShopFinishTime(0);
  }
  // Takes away the incident but leaves the event in its cell; callers that want it gone call Clear
  // afterwards.
  IncidentMgr::Instance()->RemoveHonJin(honjinid);
}

void RedAlert::UpdateLocalCache(int honjinid, std::shared_ptr<Game::HonjinDate> hd) {
  if (!cacheHonjinDateList) return;
  std::vector<Game::HonjinDate> records = cacheHonjinDateList->Honjins;
  // Searches from the back, so of several records with this id the last one goes, and the new one
  // is put at the end. Updating 4 in the list 4, 9, 4 gives 4, 9 and then the new 4. A null hd
  // just removes.
  const auto found = std::find_if(records.rbegin(), records.rend(),
                                  [honjinid](const Game::HonjinDate& record) { return record.HonjinID == honjinid; });
  // The base of a reverse iterator points one past its element, so it is advanced once to make
  // erase hit the record that was found.
  if (found != records.rend()) records.erase(std::next(found).base());
  if (hd) records.push_back(*hd);
  cacheHonjinDateList->Honjins = std::move(records);
}

HHMapCell* RedAlert::HHMap(int HonjinID) {
  int key = 0;
  if (!GetInstanceFor(HonjinID, key)) return nullptr;
  // The row cannot be null here: GetInstanceFor has just found it under the same id.
  const HonJinConfig* row = HonJinConfig::_()->GetItem(HonjinID, errmsg);
  if (const auto found = dicherohonjin.find(key); found != dicherohonjin.end()) return found->second.get();
  auto cell = std::make_unique<HHMapCell>();
  cell->IsHero = row->HID >= 1;
  if (cell->IsHero) cell->_hc = HeroConfig::_()->GetData(row->HID);
  cell->heroinstance = key;
  return dicherohonjin.emplace(key, std::move(cell)).first->second.get();
}

bool RedAlert::GetInstanceFor(int HonjinID, int& heroid) {
  heroid = 0;
  const HonJinConfig* row = HonJinConfig::_()->GetItem(HonjinID, errmsg);
  if (!row) {
    errmsg = "HonJinConfig No ID: " + std::to_string(HonjinID);
    return false;
  }
  // Locations of one hero share a cell, the others get one each. With HID 12, locations 301 and
  // 302 both map to key 12; location 305 with HID 0 maps to 305.
  heroid = row->HID >= 1 ? row->HID : HonjinID;
  return true;
}

bool RedAlert::GetHonjinHero(int honjinid, int& heroid) { return GetInstanceFor(honjinid, heroid); }

void RedAlert::Notify(const std::shared_ptr<HHEventCell>& cell) {
  if (cell->hjc && cell->hjc->EventType == HonjinEventType_Shopkeeper)
    SetWalkShopFinishTime(cell->hjd->HonjinFinishTime);
  IncidentMgr::Instance()->FreshTaskStatus(cell);
}

void RedAlert::Spawn(HHMapCell& map) {
  const Handle<IncidentMgr> incidents = IncidentMgr::Instance();
  // While the owner walks, the standing incident at the old place is taken away once its position
  // is known, and a runner is added if the manager allows it.
  if (map.IsRunMap()) {
    const int runner = map.GetRunmapHonjinId();
    const int current = map.GetOldHonjinId();
    Vector3 start(0), end(0);
    if (incidents->GetHonJinPos(current, start)) incidents->RemoveHonJin(current);
    if (incidents->IsCaneAddRunningMan(runner, map, start, end))
      incidents->HHEventCellAddRunningManAdd(runner, start, end);
  }
  if (map.IsRunMap()) return;
  std::shared_ptr<HHEventCell> event;
  // The update pass comes here again for each cell that is not walking, so the manager is handed
  // the same event repeatedly. A cell without an event is skipped.
  if (!map.TryGetValue(map.GetNewHonjinId(), event)) return;
  incidents->HHEventCellAdd(event);
  incidents->FreshTaskStatus(event);
  GaidenCenter::Instance()->RefreshSDAgentHUD(event->hjd->HonjinID);
  GaidenCenter::Instance()->RefreshHonjinHUD(*event->hjd);
}

void RedAlert::Spawn(int heroid) {
  const auto found = dicherohonjin.find(heroid);
  if (found == dicherohonjin.end()) return;
  // The walk is ended first, since a map still walking would be treated as a runner again.
  found->second->RunMapEnd();
  Spawn(*found->second);
}

// Tasks.

void RedAlert::UpdateTaskData(std::shared_ptr<Game::HonjinTaskData> data, SBop st) {
  // Read before data is moved away below; data must not be null.
  const int id = data->TaskID;
  HTaskCell& cell = HHTask(id);
  if (st == SBop::Remove) {
    // The reference `cell` is dead after this. Removing an unknown id leaves no trace, as the
    // entry made above goes again at once.
    dicTaskData.erase(id);
    return;
  }
  cell.tfc = TaskFinishConfig::_()->GetData(data->TaskFinishID);
  cell.data = std::move(data);
}

HTaskCell& RedAlert::HHTask(int taskid) {
  auto found = dicTaskData.find(taskid);
  if (found == dicTaskData.end()) {
    HTaskCell cell;
    cell.tc = TaskConfig::_()->GetData(taskid);
    found = dicTaskData.emplace(taskid, std::move(cell)).first;
  }
  // The map's iterators expose the pair as const; value() is the way to a changeable entry. Do not
  // keep the reference across an erase.
  return found.value();
}

void RedAlert::HHTask(std::shared_ptr<Game::HonjinTaskData> task) { UpdateTaskData(std::move(task), SBop::Update); }

void RedAlert::HHFinishTask(std::shared_ptr<Game::HonjinFinishedDate> task) {
  if (task) listhonjinfinish.push_back(std::move(task));
}

std::vector<std::shared_ptr<Game::HonjinTaskData>> RedAlert::GetTask() const {
  using enum Game::HonjinTaskState;
  std::vector<std::shared_ptr<Game::HonjinTaskData>> tasks;
  for (const auto& [id, cell] : dicTaskData) {
    // HHTask can create an entry before a record has come for it.
    if (!cell.data) continue;
    if (cell.data->TaskState == HonjinTaskState_Received || cell.data->TaskState == HonjinTaskState_Finish)
      tasks.push_back(cell.data);
  }
  return tasks;
}

std::shared_ptr<Game::HonjinTaskData> RedAlert::GetTask(int honjinid) {
  const HonJinConfig* row = HonJinConfig::_()->GetItem(honjinid, errmsg);
  if (!row) return nullptr;
  for (const auto& [id, cell] : dicTaskData) {
    // EventID is text, so the ids are compared as strings: task 42 matches "42" but not "042".
    if (cell.data && std::to_string(cell.data->TaskID) == row->EventID) return cell.data;
  }
  return nullptr;
}

// Lookups.

int RedAlert::ShownHonjinId(const HHMapCell& cell) {
  return cell.IsRunMap() ? cell.GetNewHonjinId() : cell.GetOldHonjinId();
}

int RedAlert::GeHonjinIDByHero(int heroid) const {
  for (const auto& [key, cell] : dicherohonjin) {
    const int honjinid = ShownHonjinId(*cell);
    std::shared_ptr<HHEventCell> event;
    // Compares the owner key and returns the first match, whereas GetHEventCellByHero compares the
    // row's HID and keeps the last.
    if (cell->TryGetValue(honjinid, event) && event->instanceid == heroid) return honjinid;
  }
  return -1;
}

std::shared_ptr<HHEventCell> RedAlert::GetHEventCellByHero(int heroid) const {
  std::shared_ptr<HHEventCell> result;
  for (const auto& [key, cell] : dicherohonjin) {
    std::shared_ptr<HHEventCell> event;
    if (cell->TryGetValue(ShownHonjinId(*cell), event) && event->hjc && event->hjc->HID == heroid) result = event;
  }
  return result;
}

bool RedAlert::GetHHEventCells(int heroid, std::vector<std::shared_ptr<HHEventCell>>* list) const {
  if (!list) return false;
  list->clear();
  for (const auto& [key, cell] : dicherohonjin) {
    // Owners on a walk are left out. The result is true even when the list ends up empty; false
    // means that no list was given.
    if (cell->IsRunMap()) continue;
    std::shared_ptr<HHEventCell> event;
    if (cell->TryGetValue(cell->GetOldHonjinId(), event) && event->hjc && event->hjc->HID == heroid)
      list->push_back(event);
  }
  return true;
}

std::shared_ptr<HHEventCell> RedAlert::GetHHEventCell(int honjinid) const {
  for (const auto& [key, cell] : dicherohonjin) {
    if (std::shared_ptr<HHEventCell> event; cell->TryGetValue(honjinid, event)) return event;
  }
  return nullptr;
}

int RedAlert::GetCountForArch(HonJinTopology hjt) const {
  int count = 0;
  for (const auto& [key, cell] : dicherohonjin) {
    std::shared_ptr<HHEventCell> event;
    // An owner on a walk counts for neither its old area nor its new one.
    if (!cell->IsRunMap() && cell->TryGetValue(cell->GetOldHonjinId(), event) && event->_hjt == hjt) ++count;
  }
  return count;
}

// Server locks.

void RedAlert::Lock(int honjinid) {
  if (honjinid == _listLocks) return;
  const Handle<PlayerNetWork> net = PlayerNetWork::Instance();
  // A lock refused while the last one awaits its answer is not remembered, so that it is asked for again. That holds
  // while the connection is down too: the next login sends again one waiting request of a code, and drops the rest.
  if (!net->Accepts(ServerCSCmdsCodes::HONJINID_LOCK)) return;
  _listLocks = honjinid;
  net->SendRPC(ServerCSCmdsCodes::HONJINID_LOCK, Argument(int32_t{honjinid}), true);
}

void RedAlert::Unlock() {
  // -1 is the starting value: before a first accepted lock there is nothing to give back, and no
  // request goes out.
  if (_listLocks == -1) return;
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::HONJINID_UNLOCK, Argument(int32_t{_listLocks}), true);
}

}  // namespace vorda
