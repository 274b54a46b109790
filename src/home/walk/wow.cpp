/*
 * Holds the walk maps of the zones and finds the stops of a route between way points, across zones
 * where needed. Create must come first, then Genesis, which builds the route finder and the maps;
 * Clear ends it all and sets `_isDispose` again. A route across zones takes the world positions of
 * its two posts, picks the nearest transfer point in each zone, and runs a shortest-path search
 * over the graph of links between transfer points. The maps supply the positions, the design
 * tables the way points and links.
 */
#include "home/walk/wow.h"

#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "assets/asset_bundle_manager.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "design/home/hon_jin_zone_config.h"
#include "design/home/sd_way_point_config.h"
#include "engine/object/global.h"
#include "home/scene/architecture_cfg_list.h"
#include "home/walk/mahatten.h"
#include "home/walk/waypoint_cfg.h"

namespace vorda {
namespace {

// No link may use this number: its text is looked up in the graph like any id, and finding no node
// there makes the route search throw.
constexpr int kNoTransfer = std::numeric_limits<int>::max();

SDWayPointConfig& RowOf(int waypoint) {
  std::string errmsg;
  SDWayPointConfig* row = SDWayPointConfig::LoadSDWayPointCSV(waypoint, errmsg);
  if (!row) throw std::runtime_error(Format("way point {0} has no row", waypoint));
  return *row;
}

// Maps are keyed by lower-case zone name, so the enum's names must match the zones' names apart
// from case. The result is null for a zone without a map.
Handle<Mahatten> MapOf(HonJinTopology hjt) {
  Handle<Mahatten> m;
  WoW::GetMahatten(ToLower(engine::EnumName(hjt)), m);
  return m;
}

}  // namespace

// The transfer graph.

Graph::EdgeNode& Graph::Add(int id) {
  const std::string key = std::to_string(id);
  if (EdgeNode* existing = Find(key)) return *existing;
  // A deque keeps its elements in place when it grows at the end, so the node pointers in `dicEN`
  // and in the edges stay valid.
  EdgeNode& node = _NodeList.emplace_back(EdgeNode{.id = key});
  dicEN[key] = &node;
  return node;
}

Graph::EdgeNode* Graph::Find(const std::string& id) const {
  const auto found = dicEN.find(id);
  return found == dicEN.end() ? nullptr : found->second;
}

void CaculateHelper::IniFirstNode(const Graph& graph, const std::string& StartNodeId) {
  const Graph::EdgeNode* start = graph.Find(StartNodeId);
  if (!start) throw std::runtime_error(Format("transfer point {0} is not in the graph", StartNodeId));
  dicPath.clear();
  // Every node but the start begins with the default weight; those the start links to then get the
  // link's weight and the start as their path.
  for (const Graph::EdgeNode& node : graph.NodeList()) {
    if (&node != start) dicPath[node.id] = EdgePath{.CurrentNodeId = node.id};
  }
  for (const Graph::Edge& edge : start->edgeList) {
    dicPath[edge.EndNode->id] =
        EdgePath{.CurrentNodeId = edge.EndNode->id, .Weight = edge.Weight, .PathNodeList = {start}};
  }
}

CaculateHelper::EdgePath* CaculateHelper::GetFromNodeMinWeightNode(const Graph& graph) {
  EdgePath* best = nullptr;
  for (const Graph::EdgeNode& node : graph.NodeList()) {
    auto entry = dicPath.find(node.id);
    if (entry == dicPath.end()) continue;
    // value() gives write access, which this map's plain iterator does not. The pointer returned
    // stays valid while no entry is added.
    EdgePath& path = entry.value();
    if (!path.IsProcessed && (!best || path.Weight < best->Weight)) best = &path;
  }
  return best;
}

// Settles the nearest open node again and again and tries to shorten the ways that lead on from
// it. With links 101 to 102 of weight 10 and 102 to 201 of weight 1, a start at 101 gives 201 the
// weight 11 and the path 101, 102. A node not reached keeps 99999999, and adding a positive weight
// to that never beats another entry.
void CaculateHelper::CatelateMinWeightRoad(const Graph& graph) {
  while (EdgePath* current = GetFromNodeMinWeightNode(graph)) {
    const Graph::EdgeNode* node = graph.Find(current->CurrentNodeId);
    for (const Graph::Edge& edge : node->edgeList) {
      auto end = dicPath.find(edge.EndNode->id);
      // Usually the start, which gets no entry of its own.
      if (end == dicPath.end()) continue;
      EdgePath& target = end.value();
      if (current->Weight + edge.Weight < target.Weight) {
        target.Weight = current->Weight + edge.Weight;
        target.PathNodeList = current->PathNodeList;
        target.PathNodeList.push_back(node);
      }
    }
    current->IsProcessed = true;
  }
}

// Transfer points.

NodeMap::NodeMap(Handle<Transform> root) {
  graph = GameObject::Create("Graph", root)->AddComponent<Graph>();
  for (const HonJinTransferConfig* link : HonJinTransferConfig::_()->Rows()) {
    Graph::EdgeNode& from = graph->Add(link->src);
    Graph::EdgeNode& to = graph->Add(link->dest);
    // Ids of the same hundred count as one zone: 101 to 102 costs 10 and 102 to 201 costs 1, so
    // the search prefers crossing zones to walking within one.
    const int weight = link->src / 100 == link->dest / 100 ? 10 : 1;
    from.edgeList.push_back({.StartNode = &from, .EndNode = &to, .Weight = weight});
  }
}

int NodeMap::NearestTransfer(HonJinTopology hjt, Vector3 pos) {
  const Handle<Mahatten> m = MapOf(hjt);
  if (!m) return kNoTransfer;
  const std::vector<Vector3>& positions = m->Cfg()->cellposs;
  const std::vector<SDWayPointConfig*> rows = SDWayPointConfig::GetWaypoints(hjt);
  int nearest = kNoTransfer;
  float nearestDistance = std::numeric_limits<float>::infinity();
  // Row k of the table is paired with position k, so both must list the way points in the same
  // order; the shorter one ends the loop.
  for (size_t k = 0; k < rows.size() && k < positions.size(); ++k) {
    if (rows[k]->property != SDWayPointType::Transfer) continue;
    const float distance = glm::distance(pos, positions[k]);
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = rows[k]->id;
    }
  }
  return nearest;
}

std::vector<int> NodeMap::GetTransferPaths(HonJinTopology hjtsrc, Vector3 possrc, HonJinTopology hjtdest,
                                           Vector3 posdest) {
  const std::string start = std::to_string(NearestTransfer(hjtsrc, possrc));
  const std::string end = std::to_string(NearestTransfer(hjtdest, posdest));
  CaculateHelper search;
  search.IniFirstNode(*graph, start);
  search.CatelateMinWeightRoad(*graph);
  const auto found = search.DicPath().find(end);
  if (found == search.DicPath().end()) throw std::runtime_error(Format("no route from {0} to {1}", start, end));
  std::vector<int> points;
  for (const Graph::EdgeNode* node : found->second.PathNodeList) points.push_back(Parse<int>(node->id));
  points.push_back(Parse<int>(end));
  return points;
}

// Routes.

LostTemple::LostTemple(Handle<Transform> root) : _NodeMap(root) {}

void LostTemple::LoadMapTransfer(HonJinTopology hjt) {
  for (const SDWayPointConfig* row : SDWayPointConfig::GetWaypoints(hjt)) {
    for (const int child : row->childs) dicTransfer.push_back({row->id, hjt, HonJinTopology{child}});
  }
}

// The way point's row name is the number drawn in the map, which finds the cell and, by the same
// index, its place. Without a map or a matching cell the result is the origin; of several matches
// the last counts.
Vector3 LostTemple::PositionOf(int waypoint) {
  const SDWayPointConfig& row = RowOf(waypoint);
  const Handle<Mahatten> m = MapOf(row.hjt);
  if (!m) return Vector3(0);
  const int number = Parse<int>(row.name);
  Vector3 position(0);
  const WaypointCfg& cfg = *m->Cfg();
  for (size_t i = 0; i < cfg.cells.size(); ++i) {
    if (cfg.cells[i].WaypointID == number) position = cfg.cellposs[i];
  }
  return position;
}

std::vector<int> LostTemple::GetPath(int srcwaypoint, int destwaypoint) {
  const Vector3 from = PositionOf(srcwaypoint);
  const Vector3 to = PositionOf(destwaypoint);
  return GetPath(RowOf(srcwaypoint).hjt, from, RowOf(destwaypoint).hjt, to);
}

std::vector<int> LostTemple::GetPath(HonJinTopology /*fromhjt*/, int frompost, HonJinTopology /*tohjt*/, int topost) {
  return GetPath(frompost, topost);
}

std::vector<int> LostTemple::GetPath(HonJinTopology hjtsrc, Vector3 possrc, HonJinTopology hjtdest, Vector3 posdest) {
  return _NodeMap.GetTransferPaths(hjtsrc, possrc, hjtdest, posdest);
}

// The registry.

bool WoW::_isDispose = engine::FirstValue<WoW::_isDispose>(true);
std::unordered_map<int, Handle<Element>> WoW::dicWE = engine::FirstValue<WoW::dicWE>();
std::unique_ptr<LostTemple> WoW::_LostTemple = engine::FirstValue<WoW::_LostTemple>();
tsl::ordered_map<std::string, Handle<Mahatten>> WoW::dicMahatten = engine::FirstValue<WoW::dicMahatten>();
Handle<GameObject> WoW::_MahattenGo = engine::FirstValue<WoW::_MahattenGo>();
Handle<Mahatten> WoW::RealLoadM = engine::FirstValue<WoW::RealLoadM>();

void WoW::Create() {
  dicWE.clear();
  dicMahatten.clear();
  _MahattenGo = GameObject::Create("Mahatten");
  _MahattenGo->MakePersistent();
  _isDispose = false;
}

void WoW::Genesis(Handle<Transform> root) {
  if (_isDispose) return;
  _MahattenGo->GetTransform()->SetParent(root, false);
  LoadAllMahhatten();
}

void WoW::LoadAllMahhatten() {
  // An existing route finder means the maps were loaded, so a second Genesis only sets the parent.
  if (_isDispose || _LostTemple) return;
  // Made before the maps, because CreateMahatten hands each new zone's links to it.
  _LostTemple = std::make_unique<LostTemple>(_MahattenGo->GetTransform());
  for (const HonJinZoneConfig* zone : HonJinZoneConfig::_()->Rows()) {
    if (!zone->isopen) continue;
    const std::string path = Format(assetfilefolder, ToLower(zone->name));
    if (const auto cfg = AssetBundleManager::Instance()->LoadAsset<WaypointCfg>(_MahattenGo, path)) {
      CreateMahatten(cfg);
    }
  }
}

Handle<Mahatten> WoW::CreateMahatten(Handle<WaypointCfg> cfg) {
  if (_isDispose) return nullptr;
  const std::string key = ToLower(cfg->_HonJinName);
  // A map already made for this name is returned, whatever else `cfg` holds, so the zone's links
  // are registered once.
  if (const auto found = dicMahatten.find(key); found != dicMahatten.end()) return found->second;
  // A grid that cannot be walked on would send the walkers past its cells: its zone gets no walk map.
  if (!cfg->Fault().empty()) return nullptr;
  std::string errmsg;
  // Both lookups can end in a throw, so they come before the object is made and a failed one
  // leaves no half-built map behind.
  const HonJinZoneConfig* zone = HonJinZoneConfig::_()->GetItemByName(key, errmsg);
  if (!zone) throw std::runtime_error(errmsg);
  const ArchitectureCfg* bake = ArchitectureCfgList::_()->Get(ToLower(cfg->_HonJinResName));
  if (!bake) throw std::runtime_error(Format("no architecture record for {0}", cfg->_HonJinResName));

  const Handle<GameObject> object = GameObject::Create(key, _MahattenGo->GetTransform());
  const Handle<Mahatten> m = object->AddComponent<Mahatten>();
  // With a camera at left 2 and hori 1 and a scene of 10 by 6, this passes -3 and 4.
  m->Init(cfg, bake->bake_camera_left - bake->scene_orph_width * 0.5f,
          bake->scene_orph_height * 0.5f + bake->bake_camera_hori);
  dicMahatten[key] = m;
  _LostTemple->LoadMapTransfer(HonJinTopology{zone->id});
  return m;
}

bool WoW::GetMahatten(const std::string& honjinname, Handle<Mahatten>& m) {
  m = nullptr;
  if (_isDispose) return false;
  if (const auto found = dicMahatten.find(honjinname); found != dicMahatten.end()) m = found->second;
  return static_cast<bool>(m);
}

void WoW::RealLoadMahatten(HonJinTopology htj) {
  if (_isDispose) return;
  // The old map is unloaded before the new one loads, even if both are the same; a zone without a
  // map leaves none current.
  if (RealLoadM) RealLoadM->RealUnloaded();
  RealLoadM = MapOf(htj);
  if (RealLoadM) RealLoadM->Realloaded();
}

void WoW::RealLoadAllMahatten() {
  if (_isDispose) return;
  for (const auto& [name, m] : dicMahatten) {
    if (m) m->Realloaded();
  }
}

LostTemple* WoW::GetLostTemple() { return _LostTemple.get(); }

Handle<Mahatten> WoW::Current() { return RealLoadM; }

bool WoW::IsDisposed() { return _isDispose; }

Handle<Element> WoW::Add(Handle<GameObject> o) {
  if (_isDispose) return nullptr;
  const Handle<Element> element = o->AddComponent<Element>();
  dicWE[o->InstanceId()] = element;
  return element;
}

void WoW::Remove(Handle<GameObject> o) {
  if (!_isDispose && o) dicWE.erase(o->InstanceId());
}

void WoW::Update() {}

std::optional<std::vector<LostTemplePoint>> WoW::GetPath(HonJinTopology fromhjt, int frompost, HonJinTopology tohjt,
                                                         int topost) {
  if (_isDispose) return std::nullopt;
  if (frompost < 1) frompost = GetRandomTransferIn(fromhjt);
  if (topost < 1) topost = GetRandomTransferIn(tohjt);
  std::vector<int> numbers{frompost};
  if (fromhjt != tohjt) {
    // Needs the route finder, so Genesis must have run. Posts 105 and 207 with transfers 102 and
    // 201 give 105, 102, 201, 207; a post that is itself the chosen transfer point stands twice in
    // a row.
    const std::vector<int> transfers = _LostTemple->GetPath(frompost, topost);
    numbers.insert(numbers.end(), transfers.begin(), transfers.end());
  }
  numbers.push_back(topost);
  std::vector<LostTemplePoint> route;
  for (const int number : numbers) route.push_back({RowOf(number).hjt, number});
  return route;
}

int WoW::GetRandomTransferIn(HonJinTopology hjt) {
  if (_isDispose) return -1;
  for (const SDWayPointConfig* row : SDWayPointConfig::GetWaypoints(hjt)) {
    if (row->property == SDWayPointType::Transfer) return row->id;
  }
  return -1;
}

void WoW::ClickPositon(Vector3 pos) {
  if (_isDispose || !RealLoadM) return;
  RealLoadM->WantTo(TiledExtension::WorldToCell(pos, RealLoadM->Placement()));
}

void WoW::Clear() {
  // Set first, so that calls arriving during the teardown already meet the guard.
  _isDispose = true;
  if (_MahattenGo) engine::Destroy(_MahattenGo);
  _MahattenGo = nullptr;
  dicMahatten.clear();
  dicWE.clear();
  // Without this a later Genesis would take the maps for loaded and make none.
  _LostTemple.reset();
  RealLoadM = nullptr;
}

}  // namespace vorda
