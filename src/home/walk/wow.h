// The walk maps of all zones, and the routes that lead a chibi from one way point to another across zones.
#pragma once

#include <tsl/ordered_map.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "design/home/hon_jin_topology.h"
#include "engine/scene/game_object.h"

namespace vorda {

class Element;
class Mahatten;
class WaypointCfg;

/// One stop of a route. Its text is the way point's number.
struct LostTemplePoint {
  HonJinTopology hjt{};
  int waypoint = 0;

  bool operator==(const LostTemplePoint&) const = default;
  std::string ToString() const { return std::to_string(waypoint); }
};

/// A timed part of a chibi's journey, which the travel planner of the home map fills in.
struct LostTempleSection {
  LostTemplePoint startpos;
  LostTemplePoint endpos;
  // Seconds after the journey's start.
  float begintime = 0;
  float endtime = 0;
  bool isread = false;
  bool isovertime = false;
  double distance = 0;
};

/// The one-way links between transfer way points, weighted 10 within a zone and 1 across zones.
class Graph : public Component {
 public:
  struct EdgeNode;
  struct Edge {
    EdgeNode* StartNode = nullptr;
    EdgeNode* EndNode = nullptr;
    int Weight = 0;
  };
  struct EdgeNode {
    const std::string& Id() const { return id; }
    const std::vector<Edge>& EdgeList() const { return edgeList; }

    std::string id;
    std::vector<Edge> edgeList;
  };

  /// The node of that way point, made when new.
  EdgeNode& Add(int id);
  EdgeNode* Find(const std::string& id) const;
  const std::deque<EdgeNode>& NodeList() const { return _NodeList; }

 private:
  std::deque<EdgeNode> _NodeList;
  tsl::ordered_map<std::string, EdgeNode*> dicEN;
};

/// Marks the object of a transfer graph's search; it does nothing itself.
class Dijkstra : public Component {};

/// Dijkstra's search over the graph. Of two equal ways the one known first stays.
class CaculateHelper {
 public:
  struct EdgePath {
    std::string CurrentNodeId;
    bool IsProcessed = false;
    int Weight = 99999999;
    /// The nodes before this one, the start first.
    std::vector<const Graph::EdgeNode*> PathNodeList;
  };

  /// Throws when the start is not in the graph.
  void IniFirstNode(const Graph& graph, const std::string& StartNodeId);
  /// The unprocessed entry of least weight; of equal ones, that of the node made first. Null when none is left.
  EdgePath* GetFromNodeMinWeightNode(const Graph& graph);
  void CatelateMinWeightRoad(const Graph& graph);
  const tsl::ordered_map<std::string, EdgePath>& DicPath() const { return dicPath; }

 private:
  tsl::ordered_map<std::string, EdgePath> dicPath;
};

/// The transfer way points that a cross-zone route passes.
class NodeMap {
 public:
  explicit NodeMap(Handle<Transform> root);

  /// From the transfer point nearest to `possrc` in `hjtsrc` to the one nearest to `posdest` in `hjtdest`.
  std::vector<int> GetTransferPaths(HonJinTopology hjtsrc, Vector3 possrc, HonJinTopology hjtdest, Vector3 posdest);

 private:
  static int NearestTransfer(HonJinTopology hjt, Vector3 pos);

  Handle<Graph> graph;
};

/// A way point of one zone that leads to another.
struct TransferCell {
  int waypoint = 0;
  HonJinTopology fromhjt{};
  HonJinTopology tohjt{};
};

/// Finds routes across zones.
class LostTemple {
 public:
  explicit LostTemple(Handle<Transform> root);

  void LoadMapTransfer(HonJinTopology hjt);
  /// The transfer way points between two way points. Throws for a way point without a row.
  std::vector<int> GetPath(int srcwaypoint, int destwaypoint);
  /// The same: the way points name their zones themselves.
  std::vector<int> GetPath(HonJinTopology fromhjt, int frompost, HonJinTopology tohjt, int topost);
  /// The transfer way points from the one nearest to `possrc` in its zone to the one nearest to `posdest`.
  std::vector<int> GetPath(HonJinTopology hjtsrc, Vector3 possrc, HonJinTopology hjtdest, Vector3 posdest);

 private:
  static Vector3 PositionOf(int waypoint);

  std::vector<TransferCell> dicTransfer;
  NodeMap _NodeMap;
};

/// The registry of the home base's walk maps, the current one, and the chibis' cell trackers. Until `Create`, and
/// after `Clear`, it is disposed and every question gets its empty answer.
class WoW {
 public:
  static constexpr char assetfilefolder[] = "honjin/architecture/{0}_wp";

  static void Create();
  static void Genesis(Handle<Transform> root);
  static void LoadAllMahhatten();
  /// The walk map of that grid, made when new; none for a grid that cannot be walked on.
  static Handle<Mahatten> CreateMahatten(Handle<WaypointCfg> cfg);
  /// Keys are lower case.
  static bool GetMahatten(const std::string& honjinname, Handle<Mahatten>& m);
  static void RealLoadMahatten(HonJinTopology htj);
  static void RealLoadAllMahatten();
  static Handle<Mahatten> Current();
  /// The route finder across zones; null until `Genesis`.
  static LostTemple* GetLostTemple();
  static bool IsDisposed();

  static Handle<Element> Add(Handle<GameObject> o);
  static void Remove(Handle<GameObject> o);
  /// The hub's step of every frame; it does nothing, and is there for scripts to take over.
  static void Update();

  /// The stops from one way point to another; a post below 1 is the zone's first exit. Throws when a stop has no
  /// row or no route exists; none while the walk maps are gone.
  static std::optional<std::vector<LostTemplePoint>> GetPath(HonJinTopology fromhjt, int frompost, HonJinTopology tohjt,
                                                             int topost);
  /// The zone's first exit in table order; -1 for none.
  static int GetRandomTransferIn(HonJinTopology hjt);
  /// The player pressed the ground there.
  static void ClickPositon(Vector3 pos);
  static void Clear();

 private:
  static bool _isDispose;
  /// The chibis' cell trackers, by their object's instance id.
  static std::unordered_map<int, Handle<Element>> dicWE;
  static std::unique_ptr<LostTemple> _LostTemple;
  /// By zone name in lower case.
  static tsl::ordered_map<std::string, Handle<Mahatten>> dicMahatten;
  /// "Mahatten", the root of the walk maps and the transfer graph.
  static Handle<GameObject> _MahattenGo;
  static Handle<Mahatten> RealLoadM;
};

}  // namespace vorda
