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

// The open list's rules over any kind of entry, whose rank `rankOf` reads at the moment of comparing: a cell whose
// cost drops while it waits keeps its place but counts at its new cost.

template <class Entry, class RankOfEntry>
void SiftUp(std::vector<Entry>& heap, int count, Entry entry, RankOfEntry rankOf) {
  const OpenRank rising = rankOf(entry);
  int slot = count;
  while (slot != 0) {
    const int parentSlot = (slot - 1) / BinaryHeap::D;
    if (rising >= rankOf(heap[parentSlot])) break;
    heap[slot] = heap[parentSlot];
    slot = parentSlot;
  }
  heap[slot] = entry;
}

/// Takes the first of `count` + 1 live entries.
template <class Entry, class RankOfEntry>
Entry SiftDown(std::vector<Entry>& heap, int count, RankOfEntry rankOf) {
  const Entry result = heap[0];
  const Entry sinking = heap[count];
  const OpenRank sinkingRank = SinkingRank(rankOf(sinking));
  int slot = 0;
  while (true) {
    const int firstChild = slot * BinaryHeap::D + 1;
    const int end = std::min(firstChild + BinaryHeap::D, count);
    int best = slot;
    OpenRank bestRank = sinkingRank;
    for (int child = firstChild; child < end; ++child) {
      const OpenRank candidate = SinkingRank(rankOf(heap[child]));
      best = candidate < bestRank ? child : best;
      bestRank = std::min(candidate, bestRank);
    }
    if (best == slot) break;
    heap[slot] = heap[best];
    slot = best;
  }
  heap[slot] = sinking;
  return result;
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

}  // namespace

inline void BinaryHeap::Insert(Node* node) {
  if (!node) return;
  if (count == Capacity()) Expand();
  SiftUp(heap, count, node, RankOfNode);
  ++count;
}

inline Node* BinaryHeap::Remove() {
  if (count < 1) throw std::out_of_range("pop from an empty open list");
  --count;
  return SiftDown(heap, count, RankOfNode);
}

void BinaryHeap::Expand() { heap.resize(static_cast<size_t>(GrownLength(Capacity())), nullptr); }

// The search.

namespace {

/// The search's own open list: the same rules as `BinaryHeap`, over cell numbers that carry their rank, so that
/// ordering them reads only the list itself.
class CellOpenList {
 public:
  void Clear() { count = 0; }
  bool IsEmpty() const { return count < 1; }
  int Capacity() const { return static_cast<int>(heap.size()); }

  /// `waiting` says that the cell is in the list already: its earlier entries then count at the new costs too, as
  /// they would if they read the node's own costs.
  void Push(int cell, int f, int h, bool waiting) {
    const Entry entry{RankOf(f, h), cell};
    if (waiting) Rerank(entry);
    if (count == Capacity()) heap.resize(static_cast<size_t>(GrownLength(Capacity())));
    SiftUp(heap, count, entry, RankOfEntry);
    ++count;
  }
  int Pop() {
    --count;
    return SiftDown(heap, count, RankOfEntry).cell;
  }

 private:
  struct Entry {
    OpenRank rank = 0;
    int cell = 0;
  };
  static OpenRank RankOfEntry(const Entry& entry) { return entry.rank; }

  void Rerank(const Entry& changed) {
    for (int slot = 0; slot < count; ++slot) {
      if (heap[slot].cell == changed.cell) heap[slot].rank = changed.rank;
    }
  }

  std::vector<Entry> heap = std::vector<Entry>(static_cast<size_t>(BinaryHeap::RoundUpToNextMultipleMod1(128)));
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
      const auto relax = [&](Node* neighbour) {
        if (!neighbour->walkable || neighbour->State == NodeState::InCloseList) return;
        const int cost = current->gCost + Octile(*current, *neighbour) * StepFactor(*neighbour, ignorePrices);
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
        for (const std::ptrdiff_t offset : inner) relax(current + offset);
      } else {
        for (Node* neighbour : grid.Neighbours(*current, distance)) {
          if (neighbour) relax(neighbour);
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
