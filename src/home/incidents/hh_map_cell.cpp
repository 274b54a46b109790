/*
 * Keeps one owner's event cells and carries her between locations, either at once or by a walk cut
 * into timed sections. Adding a cell makes IsLostTemple choose; for a walk, HonjinBetween and
 * PointToSecion build and measure the sections, RunMapStart gives them their time windows, and
 * HHMapUpdate closes the walk when the last window has passed. GetPathLerp and GetPath read the
 * same sections against the real clock. RunMapStart has to come before the first update of a walk,
 * since an unstarted clock makes the walk look long over.
 */
#include "home/incidents/hh_map_cell.h"

#include "core/text/text.h"
#include "design/home/hon_jin_config.h"
#include "design/home/sd_configs.h"
#include "engine/object/time.h"
#include "home/incidents/incident_mgr.h"
#include "home/incidents/red_alert.h"
#include "home/walk/mahatten.h"
#include "home/walk/path_finding.h"

namespace vorda {
namespace {

Handle<Mahatten> GridOf(HonJinTopology hjt) {
  Handle<Mahatten> grid;
  WoW::GetMahatten(ToLower(engine::EnumName(hjt)), grid);
  return grid;
}

float RealTime() { return static_cast<float>(engine::Time::RealNow()); }

}  // namespace

void HHMapCell::Add(int honjinid, std::shared_ptr<HHEventCell> cell) {
  // The cell is stored before the decision, because HonjinBetween gives a location its post only
  // if the map already holds it.
  _dicHonJinTask[honjinid] = std::move(cell);
  IsLostTemple(honjinid);
}

// The current and target ids stay as they are, so a walk under way goes on without the cell.
void HHMapCell::Remove(int honjinid) { _dicHonJinTask.erase(honjinid); }

void HHMapCell::Clear() {
  if (_IsRunMap) return;
  _CurHonjin = -1;
  _TargetHonjin = -1;
}

// A miss sets `cell` to null, and a stored null counts as a miss.
bool HHMapCell::TryGetValue(int honjinid, std::shared_ptr<HHEventCell>& cell) const {
  const auto found = _dicHonJinTask.find(honjinid);
  cell = found != _dicHonJinTask.end() ? found->second : nullptr;
  return static_cast<bool>(cell);
}

int HHMapCell::GetOldHonjinId() const { return _CurHonjin; }

int HHMapCell::GetNewHonjinId() const { return _TargetHonjin != -1 ? _TargetHonjin : _CurHonjin; }

int HHMapCell::GetRunmapHonjinId() const {
  std::shared_ptr<HHEventCell> cell;
  if (!TryGetValue(_CurHonjin, cell) || !cell->hjc) return -1;
  return cell->hjc->RunMapHonjinID;
}

void HHMapCell::IsLostTemple(int honjinid) {
  const Handle<IncidentMgr> incidents = IncidentMgr::Instance();
  if (_IsRunMap && incidents->IsBreakRunningMan(honjinid)) {
    // The id is read before the walk ends, because RunMapCancel moves the current id on.
    // RunMapCancel also refuses to end the walk while GetHonJinPos finds this location.
    RedAlert::_().RemoveHonJin(GetRunmapHonjinId());
    RunMapTerminal();
  }
  if (!incidents->IsNeedRunningMan(honjinid)) {
    // RunMapCancel makes the move by copying the target into the current id: with 5 current and 8
    // added, she ends at 8 with target -1.
    _TargetHonjin = honjinid;
    RunMapCancel();
    return;
  }
  // A walk under way keeps its target; the new location has only had its cell stored.
  if (_IsRunMap) return;
  // Walking needs a different place to start from. With 5 current, adding 8 starts a walk, adding
  // 5 again changes nothing, and from -1 she simply stands at the new location.
  if (_CurHonjin != -1 && _CurHonjin != honjinid) {
    _TargetHonjin = honjinid;
    _IsRunMap = true;
    HonjinBetween(_CurHonjin, _TargetHonjin);
    return;
  }
  _CurHonjin = honjinid;
}

void HHMapCell::HonjinBetween(int fromhonjin, int tohonjin) {
  // A route that cannot be found leaves the walk with what it has: it then ends at the next pass.
  try {
    const auto endOf = [this](int honjinid, HonJinTopology& hjt, int& post) {
      const HonJinConfig* row = HonJinConfig::_()->GetData(honjinid);
      if (!row) throw std::runtime_error("HonJinConfig No ID: " + std::to_string(honjinid));
      hjt = HonJinTopology{row->HonjinArea};
      // A walking chibi has no post of its own: the route leaves or reaches its zone by a transfer.
      post = -1;
      if (_dicHonJinTask.contains(honjinid) && !IsWalkingEvent(row->EventType)) post = row->HonjinPost;
    };
    HonJinTopology fromHjt{}, toHjt{};
    int fromPost = -1, toPost = -1;
    endOf(fromhonjin, fromHjt, fromPost);
    endOf(tohonjin, toHjt, toPost);
    // Without the walk maps there is no route: the sections go, and the walk has nothing to measure.
    const auto route = WoW::GetPath(fromHjt, fromPost, toHjt, toPost);
    if (!route) {
      dicSecion.clear();
      return;
    }
    PointToSecion(*route);
  } catch (const std::exception&) {
  }
}

void HHMapCell::PointToSecion(const std::vector<LostTemplePoint>& listPoints) {
  // The points are grouped by zone in order of first appearance. The time passed as 0 is
  // provisional, since RunMapStart sets the real windows once the distances are known.
  dicSecion.clear();
  for (const LostTemplePoint& point : listPoints) FillSection(point, 0);
  double total = 0;
  for (auto it = dicSecion.begin(); it != dicSecion.end(); ++it) {
    Point from, to;
    // A section whose ends cannot be placed on a grid adds nothing to the total.
    if (!SectionCells(it->first, it->second, from, to)) continue;
    const Handle<Mahatten> grid = GridOf(it->first);
    // Iterators of tsl::ordered_map give `second` as const, so changes go through `value()`.
    it.value().distance = TiledExtension::Distance(from, to, grid->Placement());
    total += it->second.distance;
  }
  _TotalRoute = total;
}

// The first point in a zone opens its section and each later one replaces the end, so posts 3, 7,
// 9 become a section from 3 to 9. A zone with a single point keeps -1 as its end.
void HHMapCell::FillSection(const LostTemplePoint& p, float seciontime) {
  auto found = dicSecion.find(p.hjt);
  if (found == dicSecion.end()) {
    LostTempleSection section;
    section.startpos = p;
    section.endpos = LostTemplePoint{p.hjt, -1};
    section.begintime = seciontime;
    dicSecion.emplace(p.hjt, section);
    return;
  }
  found.value().endpos = p;
  found.value().endtime = seciontime;
}

void HHMapCell::RunMapStart(float speed) {
  // A start time of zero or more means the clock is running; RunMapCancel puts it back to -1 so
  // that the next walk can start.
  if (_StartTime >= 0) return;
  _StartTime = RealTime();
  float t = 0;
  // Windows follow one another without gaps. At speed 2, a distance of 500 takes 500 * 32 / 100 /
  // 2 = 80 seconds, so a section that begins at 10 ends at 90 and the next begins at 90.
  for (auto it = dicSecion.begin(); it != dicSecion.end(); ++it) {
    it.value().begintime = t;
    // Single precision in this order, so that every client times a walk alike. A chibi that does not move gets
    // there at once, not never.
    if (speed > 0) t = t + static_cast<float>(it->second.distance) * 32.0f / 100.0f / speed;
    it.value().endtime = t;
  }
  _EndTime = t;
}

void HHMapCell::HHMapUpdate() { UpdatePoint(); }

void HHMapCell::UpdatePoint() {
  if (_IsRunMap) RunMapEnd();
}

float HHMapCell::Elapsed() const { return RealTime() - _StartTime; }

void HHMapCell::RunMapEnd() {
  if (!_IsRunMap) return;
  RunMapClean();
  // RunMapCancel may decline, in which case the walk stays open and is tried again at the next
  // update.
  if (Elapsed() > _EndTime) RunMapCancel();
}

void HHMapCell::RunMapClean() {
  const float elapsed = Elapsed();
  _usetime = elapsed;
  for (auto it = dicSecion.begin(); it != dicSecion.end(); ++it) {
    if (it->second.endtime < elapsed) it.value().isovertime = true;
  }
}

void HHMapCell::RunMapCancel() {
  Vector3 pos;
  // Only the success of the lookup counts, not the position. While the location that stands for
  // her is still found, nothing changes, so callers cannot assume that the walk is over.
  if (_IsRunMap && IncidentMgr::Instance()->GetHonJinPos(GetRunmapHonjinId(), pos)) return;
  _IsRunMap = false;
  // The target must be set by now; without one the owner would be left at -1.
  _CurHonjin = _TargetHonjin;
  _TargetHonjin = -1;
  _StartTime = -1;
  _EndTime = -1;
  _usetime = -1;
  _TotalRoute = -1;
  dicSecion.clear();
}

// Unlike RunMapEnd, this does not wait for the end time.
void HHMapCell::RunMapTerminal() {
  RunMapClean();
  RunMapCancel();
}

bool HHMapCell::SectionCells(HonJinTopology hjt, const LostTempleSection& section, Point& from, Point& to) {
  const Handle<Mahatten> grid = GridOf(hjt);
  if (!grid) return false;
  // A waypoint that the section lacks stands where the grid puts a post that it does not know.
  from = TiledExtension::WorldToCell(grid->GetWayPointPos(section.startpos.waypoint), grid->Placement());
  to = TiledExtension::WorldToCell(grid->GetWayPointPos(section.endpos.waypoint), grid->Placement());
  return grid->Grid().IsValid(from) && grid->Grid().IsValid(to);
}

bool HHMapCell::GetPathLerp(HonJinTopology hjt, Vector3& realpos) const {
  const auto found = dicSecion.find(hjt);
  if (found == dicSecion.end()) return false;
  const LostTempleSection& section = found->second;
  const float elapsed = Elapsed();
  // The strict bounds also reject a window of zero length, which keeps the divisor below above
  // zero.
  if (!(section.begintime < elapsed && elapsed < section.endtime)) return false;
  Point from, to;
  if (!SectionCells(hjt, section, from, to)) return false;
  const Handle<Mahatten> grid = GridOf(hjt);
  // In a window from 10 to 20, an elapsed time of 15 gives 0.5, halfway between the two cells.
  const float factor = (elapsed - section.begintime) / (section.endtime - section.begintime);
  realpos = TiledExtension::CellToWorld(grid->Lerp(from, to, factor), grid->Placement());
  return true;
}

bool HHMapCell::GetPath(HonJinTopology hjt, Vector3& start, Vector3& end) {
  const Handle<Mahatten> grid = GridOf(hjt);
  if (!grid) return false;
  auto found = dicSecion.find(hjt);
  if (found == dicSecion.end()) return false;
  LostTempleSection& section = found.value();
  const float elapsed = Elapsed();
  if (!(section.begintime <= elapsed && elapsed <= section.endtime) || section.isread) return false;
  start = grid->GetWayPointPos(section.startpos.waypoint);
  end = grid->GetWayPointPos(section.endpos.waypoint);
  // A man created midway starts from where she is by now. On the exact edges of the window
  // GetPathLerp fails and the waypoint stays the start.
  if (Vector3 now; GetPathLerp(hjt, now)) start = now;
  Point from, to;
  if (!SectionCells(hjt, section, from, to) || !grid->IsCanBirth(from) || !grid->IsCanBirth(to)) return false;
  if (section.startpos.waypoint == -1 && section.endpos.waypoint == -1) return false;
  // Marked only after the checks have passed, so a failed call can be repeated while the window is
  // open.
  section.isread = true;
  return true;
}

}  // namespace vorda
