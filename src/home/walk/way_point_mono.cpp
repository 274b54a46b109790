/*
 * Keeps a scene's way-point agents in `_WayPoints`, either found among the children on the first
 * frame or built anew from a zone's records. Building also fills `cellposs`, entry by entry beside
 * `cells`, for route finding to read.
 */
#include "home/walk/way_point_mono.h"

#include "core/objects/hierarchy.h"
#include "engine/object/log.h"

namespace vorda {

bool WaypointAgent::SetSD(Handle<SDAgent> agent) {
  _Agent = agent;
  return true;
}

const std::vector<Handle<Transform>>& WayPointMono::Get() {
  // The flag, not an empty list, marks the search as done, so a root without children is searched
  // once too; children added later do not show.
  if (listed) return _list;
  listed = true;
  _list = GetComponentsInChildren<Transform>(true);
  if (const auto own = std::find(_list.rbegin(), _list.rend(), GetTransform()); own != _list.rend()) {
    // base() of the next reverse iterator points at the very element `own` refers to.
    _list.erase(std::next(own).base());
  }
  return _list;
}

void WayPointMono::CollectChild(const std::string& /*zonename*/) {
  _WayPoints = GetComponentsInChildren<WaypointAgent>(true);
}

void WayPointMono::OnFirstFrame() {
  CollectChild(_HonjinName);
  engine::Scenes::OnLoaded().Add(Bind(this, &WayPointMono::OnSceneLoaded));
}

void WayPointMono::OnDestroy() { engine::Scenes::OnLoaded().Remove(Bind(this, &WayPointMono::OnSceneLoaded)); }

void WayPointMono::OnSceneLoaded(Handle<engine::Scene> /*scene*/, engine::SceneMode /*mode*/) {}

void WayPointMono::CollectBy(WaypointCfg& cfg) {
  engine::Log::Error("{}", cfg._HonJinName);
  ExtentionNorra::ClearChildForEditor(this);
  _WayPoints.clear();
  // Sized first, so that `cellposs[i]` belongs to `cells[i]`.
  cfg.cellposs.resize(cfg.cells.size());
  for (size_t i = 0; i < cfg.cells.size(); ++i) {
    const WaypointCfgCell& cell = cfg.cells[i];
    const Handle<GameObject> point = GameObject::Create(std::to_string(cell.WaypointID), GetTransform());
    const Handle<WaypointAgent> agent = point->AddComponent<WaypointAgent>();
    agent->ID = cell.ID;
    agent->WaypointID = cell.WaypointID;
    agent->_Scale = cell._Scale;
    agent->_WayPointProperty = cell._WayPointProperty;
    agent->Order = cell.Order;
    point->GetTransform()->SetPosition({cell.x, cell.y, 0});
    cfg.cellposs[i] = point->GetTransform()->Position();
    _WayPoints.push_back(agent);
  }
}

}  // namespace vorda
