#include "home/walk/path_finding.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engine/object/global.h"

namespace vorda {

double Point::Distance(const Point& a, const Point& b) {
  const auto dx = static_cast<float>((a.x - b.x) * (a.x - b.x));
  const auto dy = static_cast<float>((a.y - b.y) * (a.y - b.y));
  return std::sqrt(static_cast<double>(dx + dy));
}

// Nodes.

Node::Node(float price, int x, int y) { Update(price, x, y); }

Node::Node(bool walkable, int x, int y) { Update(walkable, x, y); }

void Node::Update(float newPrice, int x, int y) {
  walkable = newPrice != 0;
  price = newPrice;
  gridX = x;
  gridY = y;
}

void Node::Update(bool isWalkable, int x, int y) {
  walkable = isWalkable;
  price = isWalkable ? 1.0f : 0.0f;
  gridX = x;
  gridY = y;
}

// The grid.

Grid::Grid(const CellTable<float>& tiles_costs, std::string flag) : _flag(std::move(flag)) { Build(tiles_costs); }

Grid::Grid(const CellTable<bool>& walkable_tiles) : _flag("away") { Build(walkable_tiles); }

template <class T>
void Grid::Build(const CellTable<T>& table) {
  gridSizeX = static_cast<int>(table.size());
  gridSizeY = table.empty() ? 0 : static_cast<int>(table[0].size());
  nodes.clear();
  nodes.reserve(static_cast<size_t>(gridSizeX) * gridSizeY);
  for (int x = 0; x < gridSizeX; ++x) {
    for (int y = 0; y < gridSizeY; ++y) nodes.emplace_back(static_cast<T>(table[x][y]), x, y);
  }
}

Node& Grid::At(const Point& p) {
  if (!IsValid(p)) throw std::out_of_range(fmt::format("({}, {}) lies outside the walk grid", p.x, p.y));
  return At(p.x, p.y);
}

namespace {

template <class T>
bool SameSize(const CellTable<T>& table, int sizeX, int sizeY) {
  return static_cast<int>(table.size()) == sizeX && (table.empty() || static_cast<int>(table[0].size()) == sizeY);
}

}  // namespace

void Grid::UpdateGrid(const CellTable<float>& tiles_costs) {
  if (nodes.empty() || !SameSize(tiles_costs, gridSizeX, gridSizeY)) return Build(tiles_costs);
  for (Node& node : nodes) node.Update(tiles_costs[node.gridX][node.gridY], node.gridX, node.gridY);
}

void Grid::UpdateGrid(const CellTable<bool>& walkable_tiles) {
  if (nodes.empty() || !SameSize(walkable_tiles, gridSizeX, gridSizeY)) return Build(walkable_tiles);
  for (Node& node : nodes)
    node.Update(static_cast<bool>(walkable_tiles[node.gridX][node.gridY]), node.gridX, node.gridY);
}

inline bool Grid::AddNodeNeighbour(int x, int y, const Node& node, int& index) {
  if (x == 0 && y == 0) return false;
  const Point at{node.gridX + x, node.gridY + y};
  if (!IsValid(at)) return false;
  neighbours[index++] = &At(at.x, at.y);
  return true;
}

const std::array<Node*, 8>& Grid::GetNeighbours(const Node& node, Pathfinding::DistanceType distanceType) {
  return Neighbours(node, distanceType);
}

inline const std::array<Node*, 8>& Grid::Neighbours(const Node& node, Pathfinding::DistanceType distanceType) {
  neighbours.fill(nullptr);
  int index = 0;
  if (distanceType == Pathfinding::DistanceType::Euclidean) {
    for (int x = -1; x <= 1; ++x) {
      for (int y = -1; y <= 1; ++y) AddNodeNeighbour(x, y, node, index);
    }
  } else if (distanceType == Pathfinding::DistanceType::Manhattan) {
    AddNodeNeighbour(-1, 0, node, index);
    AddNodeNeighbour(1, 0, node, index);
    AddNodeNeighbour(0, -1, node, index);
    AddNodeNeighbour(0, 1, node, index);
  }
  return neighbours;
}

void Grid::ResetNodeState() {
  for (Node& node : nodes) node.State = NodeState::None;
}

// The open list.

BinaryHeap::BinaryHeap(int capacity) : heap(static_cast<size_t>(RoundUpToNextMultipleMod1(capacity)), nullptr) {}

int BinaryHeap::RoundUpToNextMultipleMod1(int v) { return v + (D - (v - 1) % D) % D; }

Node* BinaryHeap::Item(int index) const {
  if (index < 0 || index >= count)
    throw std::out_of_range(fmt::format("no entry {} in an open list of {}", index, count));
  return heap[index];
}

void BinaryHeap::Push(Node* node) { Insert(node); }

Node* BinaryHeap::Pop() { return Remove(); }

namespace {

// The open list's order as one number, so that choosing among four children compiles to conditional moves: the
// estimated total of a walk through the cell in the high half, the estimate alone in the low half. A rising entry
// passes a parent of equal total and higher estimate; a sinking one lets a child of equal total and higher estimate
// pass it, which is the same number with the low half's bits flipped.
using OpenRank = std::int64_t;

constexpr OpenRank RankOf(int f, int h) {
  // The low half is biased so that it orders as a signed estimate.
  return static_cast<OpenRank>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(f)) << 32 |
                               (static_cast<std::uint32_t>(h) ^ 0x80000000u));
}

constexpr OpenRank SinkingRank(OpenRank rank) { return rank ^ 0xFFFFFFFF; }

// The open list's rules, over any store of entries whose rank `slots.Rank(slot)` reads at the moment of comparing: a
// cell whose cost drops while it waits keeps its place but counts at its new cost.

/// Lifts `entry`, of rank `rising`, from the free slot `count` to its place.
template <class Slots, class Entry>
void SiftUp(Slots& slots, int count, const Entry& entry, OpenRank rising) {
  int slot = count;
  while (slot != 0) {
    const int parent = (slot - 1) / BinaryHeap::D;
    if (rising >= slots.Rank(parent)) break;
    slots.Move(parent, slot);
    slot = parent;
  }
  slots.Put(slot, entry);
}

/// Of the children from `first` on, below `count`, the first one that sinks least, or -1 when there are none.
template <class Slots>
int LeastChild(const Slots& slots, int first, int count) {
  if (first + BinaryHeap::D <= count) {
    // All four: two pairs, then their winners, without a branch.
    const OpenRank r0 = SinkingRank(slots.Rank(first));
    const OpenRank r1 = SinkingRank(slots.Rank(first + 1));
    const OpenRank r2 = SinkingRank(slots.Rank(first + 2));
    const OpenRank r3 = SinkingRank(slots.Rank(first + 3));
    const int low = r1 < r0 ? first + 1 : first;
    const int high = r3 < r2 ? first + 3 : first + 2;
    return std::min(r2, r3) < std::min(r0, r1) ? high : low;
  }
  int least = -1;
  for (int child = first; child < count; ++child) {
    if (least < 0 || SinkingRank(slots.Rank(child)) < SinkingRank(slots.Rank(least))) least = child;
  }
  return least;
}

/// Takes the first of `count` + 1 live entries, and sinks the last one from the top.
template <class Slots>
auto SiftDown(Slots& slots, int count) {
  const auto first = slots.Get(0);
  const auto sinking = slots.Get(count);
  const OpenRank sinkingRank = SinkingRank(slots.Rank(count));
  int slot = 0;
  while (true) {
    const int child = LeastChild(slots, slot * BinaryHeap::D + 1, count);
    if (child < 0 || SinkingRank(slots.Rank(child)) >= sinkingRank) break;
    slots.Move(child, slot);
    slot = child;
  }
  slots.Put(slot, sinking);
  return first;
}

/// The open list's next length, or an error past the limit.
int GrownLength(int length) {
  const int grown = static_cast<int>(std::rint(static_cast<float>(length) * BinaryHeap::GrowthFactor));
  const int next = BinaryHeap::RoundUpToNextMultipleMod1(std::max(length + BinaryHeap::D, grown));
  if (next > BinaryHeap::kMaxSize) {
    throw std::length_error("Binary Heap Size really large (2^18). probably  infinite loop. ");
  }
  return next;
}

OpenRank RankOfNode(const Node* node) { return RankOf(node->fCost(), node->hCost); }

/// `BinaryHeap`'s entries, ranked by their nodes' costs.
struct NodeSlots {
  OpenRank Rank(int slot) const { return RankOfNode(heap[slot]); }
  Node* Get(int slot) const { return heap[slot]; }
  void Put(int slot, Node* node) { heap[slot] = node; }
  void Move(int from, int to) { heap[to] = heap[from]; }

  std::vector<Node*>& heap;
};

}  // namespace

inline void BinaryHeap::Insert(Node* node) {
  if (!node) return;
  if (count == Capacity()) Expand();
  NodeSlots slots{heap};
  SiftUp(slots, count, node, RankOfNode(node));
  ++count;
}

inline Node* BinaryHeap::Remove() {
  if (count < 1) throw std::out_of_range("pop from an empty open list");
  --count;
  NodeSlots slots{heap};
  return SiftDown(slots, count);
}

void BinaryHeap::Expand() { heap.resize(static_cast<size_t>(GrownLength(Capacity())), nullptr); }

// The search.

namespace {

/// The search's own open list: the same rules as `BinaryHeap`, over cell numbers whose ranks the list holds beside
/// them, so that ordering them reads only the list itself.
class CellOpenList {
 public:
  void Clear() { count = 0; }
  bool IsEmpty() const { return count < 1; }
  int Capacity() const { return static_cast<int>(slots.ranks.size()); }

  /// `waiting` says that the cell is in the list already: its earlier entries then count at the new costs too, as
  /// they would if they read the node's own costs.
  void Push(int cell, int f, int h, bool waiting) {
    const OpenRank rank = RankOf(f, h);
    if (waiting) slots.Rerank(cell, rank, count);
    if (count == Capacity()) slots.Resize(GrownLength(Capacity()));
    SiftUp(slots, count, Entry{rank, cell}, rank);
    ++count;
  }
  int Pop() {
    --count;
    return SiftDown(slots, count).cell;
  }

 private:
  struct Entry {
    OpenRank rank = 0;
    int cell = 0;
  };

  /// Ranks and cells in arrays of their own: choosing among four children reads the ranks alone.
  struct CellSlots {
    OpenRank Rank(int slot) const { return ranks[slot]; }
    Entry Get(int slot) const { return {ranks[slot], cells[slot]}; }
    void Put(int slot, const Entry& entry) {
      ranks[slot] = entry.rank;
      cells[slot] = entry.cell;
    }
    void Move(int from, int to) { Put(to, Get(from)); }

    void Rerank(int cell, OpenRank rank, int count) {
      for (int slot = 0; slot < count; ++slot) {
        if (cells[slot] == cell) ranks[slot] = rank;
      }
    }
    void Resize(int length) {
      ranks.resize(static_cast<size_t>(length));
      cells.resize(static_cast<size_t>(length));
    }

    std::vector<OpenRank> ranks;
    std::vector<int> cells;
  };

  CellSlots slots = [] {
    CellSlots first;
    first.Resize(BinaryHeap::RoundUpToNextMultipleMod1(128));
    return first;
  }();
  int count = 0;
};

struct SearchState {
  CellOpenList openNodes;
  std::vector<Node*> reuseNodeList;
};

SearchState& Shared() { return engine::Global<SearchState>(); }

inline int Octile(const Node& a, const Node& b) {
  const int dx = std::abs(a.gridX - b.gridX);
  const int dy = std::abs(a.gridY - b.gridY);
  return dx > dy ? 14 * dy + 10 * (dx - dy) : 14 * dx + 10 * (dy - dx);
}

inline int StepFactor(const Node& entered, bool ignorePrices) {
  return ignorePrices ? 1 : static_cast<int>(entered.price * 10);
}

}  // namespace

class PathSearch {
 public:
  /// The shared node list holding the walk, or null.
  static const std::vector<Node*>* Find(Grid& grid, const Point& startPos, const Point& targetPos,
                                        Pathfinding::DistanceType distance, bool ignorePrices) {
    Node& start = grid.At(startPos);
    Node& target = grid.At(targetPos);
    Node* const nodes = grid.nodes.data();
    // Away from the edges all eight neighbours exist, at fixed distances in the array and in the usual order.
    const std::ptrdiff_t column = grid.gridSizeY;
    const std::array<std::ptrdiff_t, 8> inner{-column - 1, -column, -column + 1, -1, 1, column - 1, column, column + 1};
    constexpr std::array<int, 8> kInnerLengths{14, 10, 14, 10, 10, 14, 10, 14};
    CellOpenList& open = Shared().openNodes;
    open.Clear();
    start.gCost = 0;
    open.Push(static_cast<int>(&start - nodes), start.fCost(), start.hCost, false);
    start.State = NodeState::InOpenList;
    while (!open.IsEmpty()) {
      Node* current = nodes + open.Pop();
      current->State = NodeState::InCloseList;
      if (current == &target) {
        grid.ResetNodeState();
        return &Retrace(start, target);
      }
      const auto relax = [&](Node* neighbour, int length) {
        if (!neighbour->walkable || neighbour->State == NodeState::InCloseList) return;
        const int cost = current->gCost + length * StepFactor(*neighbour, ignorePrices);
        const bool waiting = neighbour->State == NodeState::InOpenList;
        if (cost < neighbour->gCost || !waiting) {
          neighbour->gCost = cost;
          neighbour->hCost = Octile(*neighbour, target);
          neighbour->parent = current;
          open.Push(static_cast<int>(neighbour - nodes), neighbour->fCost(), neighbour->hCost, waiting);
          neighbour->State = NodeState::InOpenList;
        }
      };
      if (distance == Pathfinding::DistanceType::Euclidean && grid.IsInside(*current)) {
        for (int i = 0; i < 8; ++i) relax(current + inner[i], kInnerLengths[i]);
      } else {
        for (Node* neighbour : grid.Neighbours(*current, distance)) {
          if (neighbour) relax(neighbour, Octile(*current, *neighbour));
        }
      }
    }
    grid.ResetNodeState();
    return nullptr;
  }

 private:
  static const std::vector<Node*>& Retrace(Node& start, Node& end) {
    std::vector<Node*>& list = Shared().reuseNodeList;
    list.clear();
    for (Node* node = &end; node != &start; node = node->parent) {
      node->State = NodeState::None;
      list.push_back(node);
    }
    std::reverse(list.begin(), list.end());
    return list;
  }
};

namespace Pathfinding {

std::vector<Point> FindPath(Grid& grid, const Point& startPos, const Point& targetPos, DistanceType distance,
                            bool ignorePrices) {
  std::vector<Point> path;
  if (const std::vector<Node*>* nodes = PathSearch::Find(grid, startPos, targetPos, distance, ignorePrices)) {
    path.reserve(nodes->size());
    for (const Node* node : *nodes) path.push_back({node->gridX, node->gridY});
  }
  return path;
}

int GetDistance(const Node& a, const Node& b) { return Octile(a, b); }

int OpenListCapacity() { return Shared().openNodes.Capacity(); }

}  // namespace Pathfinding

// Cells and the world.

namespace TiledExtension {

std::string PointToString(const Point& pos) { return fmt::format("({}, {})", pos.x, pos.y); }

Vector3 CellToWorld(const Point& point, const GridPlacement& m) {
  return {m._x_left + static_cast<float>(point.x % m._cellx) * kCellSize,
          m._y_top - static_cast<float>(point.y % m._celly) * kCellSize, 0};
}

Point WorldToCell(const Vector3& pos, const GridPlacement& m) {
  const auto column = static_cast<int>(std::rint((pos.x - m._x_left) / kCellSize));
  const auto row = static_cast<int>(std::rint((m._y_top - pos.y) / kCellSize));
  return {std::clamp(column, 0, m._cellx - 1), std::clamp(row, 0, m._celly - 1)};
}

float Distance(const Point& point, const Point& targetpoint, const GridPlacement& m) {
  const Point a{point.x % m._cellx, point.y % m._celly};
  const Point b{targetpoint.x % m._cellx, targetpoint.y % m._celly};
  return static_cast<float>(Point::Distance(a, b));
}

}  // namespace TiledExtension

}  // namespace vorda
