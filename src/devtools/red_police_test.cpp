/*
 * Fills a developer panel with two clocks and a sorted list of the incidents' heroes and tasks,
 * and runs a walk that saves a picture for each location of the current zone. List rows hold only
 * a kind and a key, and look their cell up in the maps of `RedAlert` whenever it is needed; a cell
 * that has gone leaves its row without text. The walk begins at a button, which first gathers the
 * zone's locations. It then runs as a coroutine on its own copy of that list, because the panel
 * may close while it waits.
 */
#include "devtools/red_police_test.h"

#include <filesystem>
#include <fstream>

#include "core/text/text.h"
#include "core/time/coroutine_mgr.h"
#include "core/time/date_time.h"
#include "core/time/util_time.h"
#include "core/util/ordering.h"
#include "design/framework/locale/time_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/task_configs.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/io/folders.h"
#include "engine/object/enum_names.h"
#include "engine/object/log.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "features/dojo/dojo_mgr.h"
#include "features/portrait/favor/fans_mgr.h"
#include "features/spa/spa_mgr.h"
#include "home/chibi/sd_agent.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "home/incidents/hh_map_cell.h"
#include "home/incidents/red_alert.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using ExtentionBase::ToColor;

constexpr int kLayout = 4999;
constexpr int kCaptureWidth = 1334;
constexpr int kCaptureHeight = 750;
constexpr char kFlyEffect[] = "uieffect_huoyuedu_feixing";

std::string WayPoint(const LostTemplePoint& point) {
  return point.waypoint > 0 ? std::to_string(point.waypoint) : std::string("/");
}

// An empty event ID is flagged in state 0 alone; states 1 and 2 show no mark for it. A state
// outside 0 to 2 gets the black default text.
std::string StateText(const Game::HonjinDate& record, const HonJinConfig& row) {
  switch (record.HonjinState) {
    case 0: return ToColor("New", "green") + (row.EventID.empty() ? ToColor("No TaskID", "red") : "");
    case 1: return ToColor("Ing", "yellow");
    case 2: return ToColor("Done", "blue");
    default: return ToColor("其他", "black");
  }
}

// The error text is dropped, since the row shows only yes or no. Without a manager the answer is
// no.
bool InSpa(int heroId) {
  std::string error;
  return SpaMgr::Instance() && SpaMgr::Instance()->IsRepeatHeroid(heroId, error);
}

bool InDojo(int heroId) {
  std::string error;
  return DojoMgr::Instance() && DojoMgr::Instance()->IsRepeatHeroid(heroId, error);
}

// Without a camera the picture is an empty bitmap of the same size, so a missing camera does not
// stop the walk. Removing the old file first is no error when there is none.
void SaveCapture(Handle<engine::Camera> camera, const std::string& path) {
  const std::vector<std::uint8_t> png =
      camera ? engine::Graphics::CaptureCamera(*camera, kCaptureWidth, kCaptureHeight).EncodePng()
             : engine::Bitmap(kCaptureWidth, kCaptureHeight).EncodePng();
  std::filesystem::remove(path);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
}

}  // namespace

// Rows.

const HHMapCell* RedPoliceTest::PanelTaskData::MapCell() const {
  if (kind != Kind::Hero) return nullptr;
  const auto found = RedAlert::_().dicherohonjin.find(key);
  return found == RedAlert::_().dicherohonjin.end() ? nullptr : found->second.get();
}

// The pointer leads into the map itself, so use it at once and do not keep it across a change of
// the incidents.
const HTaskCell* RedPoliceTest::PanelTaskData::TaskCell() const {
  if (kind != Kind::Task) return nullptr;
  const auto found = RedAlert::_().dicTaskData.find(key);
  return found == RedAlert::_().dicTaskData.end() ? nullptr : &found->second;
}

// A travelling hero with an old location gets 10001 + 1000 = 11001; a travelling hero without one,
// and a task, get 10001; a hero at a location gets 1001; one nowhere, or whose cell has gone, gets
// 1. Travelling replaces the starting 1 instead of adding to it, so the 1000 for a location must
// be added afterwards.
int RedPoliceTest::PanelTaskData::GetOrder() const {
  int order = 1;
  if (const HHMapCell* cell = MapCell()) {
    if (cell->IsRunMap()) order = 10001;
    if (cell->GetOldHonjinId() != -1) order += 1000;
  }
  if (kind == Kind::Task) order += 10000;
  return order;
}

std::vector<RedPoliceTest::PanelTaskData> RedPoliceTest::CollectRows() {
  std::vector<PanelTaskData> rows;
  for (const auto& [key, cell] : RedAlert::_().dicherohonjin) rows.push_back(PanelTaskData::Hero(key));
  for (const auto& [id, task] : RedAlert::_().dicTaskData) rows.push_back(PanelTaskData::Task(id));
  SortSafely(rows, [](const auto& a, const auto& b) { return a.CompareTo(b); });
  return rows;
}

void RedPoliceTest::PanelTaskView::OnReady() {
  GridItem::OnReady();
  t1 = txtbase->GetComponent<engine::Text>();
  t2 = txtHonJin->GetComponent<engine::Text>();
  t3 = txtTask->GetComponent<engine::Text>();
  t4 = txtRun->GetComponent<engine::Text>();
}

void RedPoliceTest::PanelTaskView::OnData() {
  GridItem::OnData();
  // Not every row writes all four lines: a task leaves the fourth alone, and so does a hero who is
  // not travelling. Clearing them first keeps the text of a row shown earlier in this cell from
  // staying.
  for (const Handle<engine::Text>& line : {t1, t2, t3, t4}) line->SetText("");
  if (!HasData()) return;
  if (const HHMapCell* cell = Data().MapCell()) ShowHero(*cell);
  if (const HTaskCell* cell = Data().TaskCell()) ShowTask(*cell);
}

void RedPoliceTest::PanelTaskView::ShowHero(const HHMapCell& cell) {
  imgbg0->SetColor(Color{12 / 255.0f, 160 / 255.0f, 197 / 255.0f, 1});
  const RedAlert& incidents = RedAlert::_();
  const int at = cell.GetOldHonjinId();
  const int to = cell.GetNewHonjinId();
  // A cell that is no hero shows just its number and its present location; everything below looks
  // things up by hero ID.
  if (!cell.IsHero) {
    t1->SetText("英雄ID:" + std::to_string(cell.heroinstance));
    OnDataCell(incidents.GetHHEventCell(at).get(), t2);
    return;
  }
  const int heroId = cell.heroinstance;
  const HeroConfig* row = HeroConfig::_()->GetData(heroId);
  std::string line = "英:" + ToColor(std::to_string(heroId), "white") +
                     ",名:" + ToColor(row ? row->HeroName : "", "white") + ",跑?" + ToColor(cell.IsRunMap()) +
                     ",态:" + std::to_string(at) + "->:" + std::to_string(to) +
                     ",关?:" + ToColor(FansMgr::_().IsFan(heroId)) + ",泡?:" + ToColor(InSpa(heroId)) +
                     ",道?:" + ToColor(InDojo(heroId));
  if (const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroId)) {
    line += ",疲:" + std::to_string(hero->Fatigue);
  }
  t1->SetText(line);
  OnDataCell(incidents.GetHHEventCell(at).get(), t2);
  // The target gets a line only when it differs from the present location; with both at 12, the
  // same text would stand there twice.
  if (to != at) OnDataCell(incidents.GetHHEventCell(to).get(), t3);
  if (!cell.IsRunMap()) return;
  std::string route = "表:" + ToColor(fmt::format("{}", cell.usetime()), "red") + "/" +
                      ToColor(fmt::format("{}", cell.EndTime()), "red");
  for (const auto& [topology, section] : cell.DicSection()) {
    route += "区:" + engine::EnumName(topology) + "{跑?:" + ToColor(section.isread) + "}" + ",点:[" +
             WayPoint(section.startpos) + "-" + WayPoint(section.endpos) + "]" + ">>>>>";
  }
  t4->SetText(route);
}

// The configuration rows `tc` and `tfc` may be null, and their parts of the text then stay empty.
// `data` is read without such a fallback and has to be set.
void RedPoliceTest::PanelTaskView::ShowTask(const HTaskCell& cell) {
  imgbg0->SetColor(Color{197 / 255.0f, 170 / 255.0f, 17 / 255.0f, 1});
  const Game::HonjinTaskData& data = *cell.data;
  t1->SetText("任务ID:" + std::to_string(data.TaskID));
  const TaskConfig* row = cell.tc;
  t2->SetText("3段剧情配置:[1、" + (row ? row->GetXmlId : "") + " 2、" + (row ? row->IngXmlId : "") + " 3、" +
              (row ? row->SetXmlId : "") + "] ");
  t3->SetText("任务开始时间:" + std::to_string(data.TaskStartTime) + ",进度:[" +
              ToColor(std::to_string(data.TaskProcessData.Param), "white") + " / " +
              ToColor(std::to_string(data.TaskFinishData.Param), "green") + "] ,描述:" +
              (row ? ToI18n(row->Desc) : "") + ",完成任务类型:" + (cell.tfc ? engine::EnumName(cell.tfc->type) : ""));
}

void RedPoliceTest::PanelTaskView::OnDataCell(const HHEventCell* ecell, Handle<engine::Text> t) {
  // An incomplete cell writes nothing, so the label keeps what it had; for the panel's rows that
  // is the empty text set by `OnData`.
  if (!ecell || !ecell->hjc || !ecell->hjd) return;
  const HonJinConfig& row = *ecell->hjc;
  const Game::HonjinDate& record = *ecell->hjd;
  t->SetText("ID:" + ToColor(std::to_string(row.HonjinID), "white") +
             "区域:" + ToColor(engine::EnumName(ecell->_hjt), "blue") + "(" +
             ToColor(std::to_string(row.HonjinArea), "white") + ")" + ",位置" +
             ToColor(std::to_string(record.HonjinPost), "blue") + "时间:" + std::to_string(record.HonjinStartTime) +
             ",类型:" + ToColor(engine::EnumName(row.EventType), "white") + ",状态" + StateText(record, row) +
             ", ID:" + ToColor(row.EventID, "white"));
}

// The panel.

int RedPoliceTest::GetLayout() const { return kLayout; }

void RedPoliceTest::OnReady() {
  CBBridgePanelBase::OnReady();
  MarkFullScreen();
  _ButtonClose->AddClickEvent(Bind(this, [this] { Back(); }));
  _ButtonTest->AddClickEvent(Bind(this, [] { HonJinGod::Instance()->FlyEffect(nullptr, kFlyEffect, {}); }));
  LocalDropDown->onValueChanged.Add(Bind(this, &RedPoliceTest::onValueChangedCallBack));
  LocalDropDown->SetValue(0);
  LocalRun->AddClickEvent(Bind(this, &RedPoliceTest::LocalRunCallBack));
  SetActiveUpdate(true);
}

void RedPoliceTest::onValueChangedCallBack(int) {}

std::string RedPoliceTest::GetTimezone(const DateTime& dt) {
  return dt.ToString("yyyy年MM月dd日 HH时mm分ss秒") +
         ToColor("(" + UtilTime::Get24JPDayOfWeek(dt) + " " + UtilTime::Get24JPTime(dt) + "时)", "blue");
}

void RedPoliceTest::onUpdate() {
  const DateTime server = UtilGame::ConvertIntDateTime(PlayerResources::Instance()->CurServerTime());
  servertime->SetText("服务器时间" + GetTimezone(server) + "\n本机时间  " + GetTimezone(DateTime::Now()));
}

void RedPoliceTest::ReFresh() { gridCard->SetData(CollectRows(), 0); }

void RedPoliceTest::CollectHonjinData() {
  lsHJC.clear();
  const int zone = static_cast<int>(HonJinGod::Instance()->_HonJinTopology());
  for (const HonJinConfig* row : HonJinConfig::_()->Rows()) {
    if (row->HonjinArea == zone) lsHJC.push_back(row);
  }
}

// With a data folder of /srv/game/data the result is /srv/game/RedPoliceTest/. The canonical form
// resolves the ".." and also works before the folder exists. Joining an empty name adds the
// closing separator, which `Walk` relies on when it appends a bare file name.
std::string RedPoliceTest::CaptureFolder() {
  const std::filesystem::path folder =
      std::filesystem::weakly_canonical(std::filesystem::path(engine::Folders::Persistent()) / ".." / "RedPoliceTest");
  std::filesystem::create_directories(folder);
  return (folder / "").string();
}

// The walk hides the controls that start it, and brings nothing back: the panel is opened again for another.
void RedPoliceTest::LocalRunCallBack() {
  if (_LocalStatus != LocalStatus::Stop) return;
  // The rows must be gathered before the routine starts, as the walk copies the list before its
  // first wait.
  CollectHonjinData();
  _cRunHJ = CoroutineMgr::Instance()->MyStartCoroutine(_RunHJ());
  content->SetActive(false);
  Local->SetActive(false);
}

// A routine of the panel's own would stop with the panel; the walk is one of the class, told of the panel by a handle.
Routine RedPoliceTest::_RunHJ() { return Walk(this); }

Routine RedPoliceTest::Walk(Handle<RedPoliceTest> self) {
  for (const Handle<SDAgent> agent : engine::Scenes::FindComponents<SDAgent>()) {
    // Figures already in the scene are scaled to nothing so that they stay out of the pictures;
    // those whose names begin with "cache" are left as they are.
    if (agent->GetGameObject()->Name().starts_with("cache")) continue;
    agent->GetTransform()->SetLocalScale(Vector3(0));
    agent->EnableBT(false);
  }
  // The walk goes on when the panel closes, so it keeps its own copy of what it needs.
  const std::string folder = CaptureFolder();
  self->folderpath = folder;
  const Handle<HonJinGod> god = HonJinGod::Instance();
  const HonJinTopology topology = god->_HonJinTopology();
  const std::string zone = engine::EnumName(topology);
  const Handle<HonJinManager> home = HonJinManager::_;
  // This copies the list but not the rows: the pointers need the `HonJinConfig` table to keep its
  // rows for as long as the walk runs.
  const std::vector<const HonJinConfig*> rows = self->lsHJC;
  // Each location takes three waits of a second and three of a frame, so forty locations need more
  // than two minutes. A failed load goes through the same steps and still gets a picture, taken
  // without moving the camera.
  for (const HonJinConfig* row : rows) {
    std::string error;
    const Handle<SDAgent> chibi = god->LoadShinjuku(row->HonjinID, topology, error);
    std::string message;
    if (chibi) {
      chibi->Birth();
      message = "Success LoadShinjuku " + std::to_string(row->HonjinID) + " in " + zone;
    } else {
      message = ToColor("Failed LoadShinjuku " + error, "red");
    }
    co_await engine::Seconds(1);
    const Handle<engine::CameraController2D> camera = home ? home->_CameraController : nullptr;
    // Zero smoothing lets the camera jump to the figure instead of gliding there. A frame passes
    // on either side of `LookAt` before the smoothing returns, so the jump is over by then.
    if (camera) camera->horizontalSmoothness = 0;
    co_await engine::NextFrame();
    if (chibi && home) home->LookAt(chibi->GetTransform()->Position().x, 0);
    co_await engine::NextFrame();
    if (camera) camera->horizontalSmoothness = 0.15f;
    co_await engine::NextFrame();
    Log::Info("{}", message);
    // The panel may have closed during the waits, so its handle is tested here; the log line above
    // is written either way.
    if (self) self->LocalInfo->SetText(message);
    co_await engine::Seconds(1);
    // Location 12 of a zone named X is saved as X_12.png, so a later walk replaces the picture of
    // an earlier one.
    SaveCapture(home ? home->ControllerCamera() : nullptr,
                folder + zone + "_" + std::to_string(row->HonjinID) + ".png");
    co_await engine::Seconds(1);
    // The figure goes before the next location's is loaded, which keeps it out of the next
    // picture.
    if (chibi) engine::Destroy(chibi->GetGameObject());
  }
}

}  // namespace vorda
