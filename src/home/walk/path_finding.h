// The walk grid of a home-base zone, and the A* search of a walk across it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/marks.h"
#include "engine/object/math.h"
#include "home/walk/point.h"

namespace vorda {

enum class NodeState : std::uint8_t { None, InOpenList, InCloseList };

/// One cell. `BinaryHeap` orders nodes by their costs. The walk search leaves on each node that it reaches the cost,
/// the estimate and the link of the best walk into it that it found.
struct Node {
  Node(float price, int x, int y);
  Node(bool walkable, int x, int y);

  void Update(float newPrice, int x, int y);
  void Update(bool isWalkable, int x, int y);

  int ID() const { return gridX * 10000 + gridY; }
  int fCost() const { return gCost + hCost; }

  // What a search reads most comes first, and the whole node fits in half a cache line.
  int gCost = 0;
  int hCost = 0;
  /// The cell's value; 0 is blocked.
  float price = 0;
  int gridX = 0;
  int gridY = 0;
  /// The walk search leaves this `None`.
  NodeState State = NodeState::None;
  bool walkable = false;
  Node* parent = nullptr;
};

namespace Pathfinding {
/// Eight neighbours, or four.
enum class DistanceType { Euclidean, Manhattan };

/// Compares nodes by their IDs, for scripts that keep sets of them.
struct PathNodeIDComparer {
  bool Equals(int x, int y) const { return x == y; }
  int GetHashCode(int obj) const { return obj; }
};
}  // namespace Pathfinding

/// A table of cell values by column, then row.
template <class T>
using CellTable = std::vector<std::vector<T>>;

class Grid {
 public:
  Grid(const CellTable<float>& tiles_costs, std::string flag);
  explicit Grid(const CellTable<bool>& walkable_tiles);

  /// `width` columns of `height` cells, none walkable yet.
  void CreateNodes(int width, int height);
  bool IsValid(const Point& p) const { return p.x >= 0 && p.x < gridSizeX && p.y >= 0 && p.y < gridSizeY; }
  /// Throws `std::out_of_range` outside the grid.
  Node& At(const Point& p);
  Node& At(int x, int y) { return nodes[static_cast<size_t>(x) * gridSizeY + y]; }

  void UpdateGrid(const CellTable<float>& tiles_costs);
  void UpdateGrid(const CellTable<bool>& walkable_tiles);

  /// The grid's own scratch array: the next query overwrites it. Diagonals are offered whatever their sides hold.
  const std::array<Node*, 8>& GetNeighbours(const Node& node, Pathfinding::DistanceType distanceType);
  /// Puts the cell at offset (`x`, `y`) from `node` into `neighbours[index]` and moves `index` on, unless the offset is
  /// none or the cell lies outside the grid. Whether it can be walked on is not asked.
  bool AddNodeNeighbour(int x, int y, const Node& node, std::array<Node*, 8>& neighbours, int& index);
  void ResetNodeState();

  int SizeX() const { return gridSizeX; }
  int SizeY() const { return gridSizeY; }
  const std::string& Flag() const { return _flag; }
  std::vector<Node>& Nodes() { return nodes; }

 private:
  template <class T>
  void Build(const CellTable<T>& table);

  std::string _flag;
  /// By column, then row.
  std::vector<Node> nodes;
  int gridSizeX = 0;
  int gridSizeY = 0;
  std::array<Node*, 8> neighbours{};
};

/// The open list of a search: a 4-ary min-heap by `fCost`. Ties rise by lower `hCost` when pushed but let a child of
/// higher `hCost` pass when an entry sinks, and the paths that the zones were laid out with depend on both rules.
class BinaryHeap {
 public:
  static constexpr int D = 4;
  static constexpr float GrowthFactor = 2;
  /// Entries of equal `fCost` are ordered by `hCost` too.
  static constexpr bool SortHScores = true;
  static constexpr int kMaxSize = 1 << 18;

  explicit BinaryHeap(int capacity);
  /// The smallest value from `v` on that is one more than a multiple of 4.
  static int RoundUpToNextMultipleMod1(int v);

  int Count() const { return count; }
  bool IsEmpty() const { return count < 1; }
  int Capacity() const { return static_cast<int>(heap.size()); }
  void Clear() { count = 0; }
  /// Throws `std::out_of_range` outside the live entries.
  Node* Item(int index) const;

  void Push(Node* node);
  /// Throws `std::out_of_range` when empty.
  Node* Pop();
  /// Grows the slots by the growth factor; throws `std::length_error` past 2^18.
  void Expand();

 private:
  std::vector<Node*> heap;
  int count = 0;
};

namespace Pathfinding {

/// The open list that every search shares: made by the first search, and never shrunk.
extern std::shared_ptr<BinaryHeap> openNodes;
/// The walk of the latest search, start excluded.
extern std::vector<Node*> reuseNodeList;

/// The cells of the walk from `startPos` to `targetPos`, start excluded; empty when there is none or both are one
/// cell. Each step costs its octile distance times ten times the entered cell's value, unless `ignorePrices`.
/// Throws `std::out_of_range` for a cell outside the grid. Searches share one open list: never run two at once.
std::vector<Point> FindPath(Grid& grid, const Point& startPos, const Point& targetPos,
                            DistanceType distance = DistanceType::Euclidean, bool ignorePrices = false);
/// The search itself: the shared node list holding the walk, start excluded, or null when there is none. The list is
/// good until the next search.
const std::vector<Node*>* _ImpFindPath(Grid& grid, const Point& startPos, const Point& targetPos, DistanceType distance,
                                       bool ignorePrices);
/// Fills the shared node list with the walk that ends at `endNode`, following `parent` back to `startNode`, and marks
/// its nodes `None`.
const std::vector<Node*>& RetracePath(Grid& grid, const Node& startNode, Node& endNode);
/// The octile distance in tenths of a cell: 10 a straight step, 14 a diagonal one.
int GetDistance(const Node& a, const Node& b);
/// The open list's slots, which only grow.
int OpenListCapacity();

}  // namespace Pathfinding

/// Where a walk grid lies in the world: the centre of cell (0, 0) and the grid's size.
struct GridPlacement {
  float _x_left = 0;
  float _y_top = 0;
  int _cellx = 0;
  int _celly = 0;
};

namespace TiledExtension {

inline constexpr float kCellSize = 0.32f;
inline constexpr char PointFormat[] = "({0}, {1})";

/// "(3, 7)".
std::string PointToString(const Point& pos);
/// The centre of the cell. Columns and rows wrap by truncating remainder, so a negative one stays outside.
Vector3 CellToWorld(const Point& point, const GridPlacement& m);
/// The nearest cell inside the grid; a half rounds to the even cell.
Point WorldToCell(const Vector3& pos, const GridPlacement& m);
float Distance(const Point& point, const Point& targetpoint, const GridPlacement& m);

}  // namespace TiledExtension

}  // namespace vorda
