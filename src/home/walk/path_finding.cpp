#include "home/walk/path_finding.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "core/text/format.h"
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

void Grid::CreateNodes(int width, int height) {
  gridSizeX = width;
  gridSizeY = height;
  nodes.assign(static_cast<size_t>(width) * height, Node(false, 0, 0));
}

template <class T>
void Grid::Build(const CellTable<T>& table) {
  CreateNodes(static_cast<int>(table.size()), table.empty() ? 0 : static_cast<int>(table[0].size()));
  for (int x = 0; x < gridSizeX; ++x) {
    for (int y = 0; y < gridSizeY; ++y) At(x, y) = Node(static_cast<T>(table[x][y]), x, y);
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

bool Grid::AddNodeNeighbour(int x, int y, const Node& node, std::array<Node*, 8>& neighbours, int& index) {
  if (x == 0 && y == 0) return false;
  const Point at{node.gridX + x, node.gridY + y};
  if (!IsValid(at)) return false;
  neighbours[index++] = &At(at.x, at.y);
  return true;
}

const std::array<Node*, 8>& Grid::GetNeighbours(const Node& node, Pathfinding::DistanceType distanceType) {
  neighbours.fill(nullptr);
  int index = 0;
  if (distanceType == Pathfinding::DistanceType::Euclidean) {
    for (int x = -1; x <= 1; ++x) {
      for (int y = -1; y <= 1; ++y) AddNodeNeighbour(x, y, node, neighbours, index);
    }
  } else if (distanceType == Pathfinding::DistanceType::Manhattan) {
    AddNodeNeighbour(-1, 0, node, neighbours, index);
    AddNodeNeighbour(1, 0, node, neighbours, index);
    AddNodeNeighbour(0, -1, node, neighbours, index);
    AddNodeNeighbour(0, 1, node, neighbours, index);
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

/// Turns a rank into its sinking form, and back.
constexpr OpenRank Flipped(OpenRank rank) { return rank ^ 0xFFFFFFFF; }

// The open list's rules, over any store of entries whose ranks `slots.RisingRank(slot)` and `slots.SinkingRank(slot)`
// read at the moment of comparing: a cell whose cost drops while it waits keeps its place but counts at its new cost.

/// A slot of the open list, as wide as an address so that indexing needs no widening.
using Slot = std::ptrdiff_t;

/// Lifts `entry`, of rank `rising`, from the free slot `count` to its place.
template <class Slots, class Entry>
void SiftUp(Slots& slots, Slot count, const Entry& entry, OpenRank rising) {
  Slot slot = count;
  while (slot != 0) {
    const Slot parent = (slot - 1) / BinaryHeap::D;
    if (rising >= slots.RisingRank(parent)) break;
    slots.Move(parent, slot);
    slot = parent;
  }
  slots.Put(slot, entry);
}

/// A child slot and its sinking rank.
struct Child {
  Slot slot = -1;
  OpenRank rank = 0;
};

/// Of the four children from `first` on, the first one that sinks least: two pairs, then their winners, without a
/// branch. The winner's rank comes along, so that comparing it with the sinking entry waits for no second read.
template <class Slots>
Child LeastOfFour(const Slots& slots, Slot first) {
  const OpenRank r0 = slots.SinkingRank(first);
  const OpenRank r1 = slots.SinkingRank(first + 1);
  const OpenRank r2 = slots.SinkingRank(first + 2);
  const OpenRank r3 = slots.SinkingRank(first + 3);
  const Child low{first + (r1 < r0), std::min(r0, r1)};
  const Child high{first + 2 + (r3 < r2), std::min(r2, r3)};
  return high.rank < low.rank ? high : low;
}

/// Of the children from `first` on, below `count`, the first one that sinks least; slot -1 when there are none.
template <class Slots>
Child LeastChild(const Slots& slots, Slot first, Slot count) {
  Child least;
  for (Slot child = first; child < count; ++child) {
    const OpenRank rank = slots.SinkingRank(child);
    if (least.slot < 0 || rank < least.rank) least = {child, rank};
  }
  return least;
}

/// Takes the first of `count` + 1 live entries, and sinks the last one from the top.
template <class Slots>
auto SiftDown(Slots& slots, Slot count) {
  const auto first = slots.Get(0);
  const auto sinking = slots.Get(count);
  const OpenRank sinkingRank = slots.SinkingRank(count);
  Slot slot = 0;
  // Down through whole families of four children, then at most one family that the end cuts short: its children
  // have none of their own.
  for (Slot children = 1; children + BinaryHeap::D <= count; children = slot * BinaryHeap::D + 1) {
    const Child least = LeastOfFour(slots, children);
    if (least.rank >= sinkingRank) {
      slots.Put(slot, sinking);
      return first;
    }
    slots.Move(least.slot, slot);
    slot = least.slot;
  }
  const Child least = LeastChild(slots, slot * BinaryHeap::D + 1, count);
  if (least.slot >= 0 && least.rank < sinkingRank) {
    slots.Move(least.slot, slot);
    slot = least.slot;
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
  OpenRank RisingRank(Slot slot) const { return RankOfNode(heap[slot]); }
  OpenRank SinkingRank(Slot slot) const { return Flipped(RankOfNode(heap[slot])); }
  Node* Get(Slot slot) const { return heap[slot]; }
  void Put(Slot slot, Node* node) { heap[slot] = node; }
  void Move(Slot from, Slot to) { heap[to] = heap[from]; }

  std::vector<Node*>& heap;
};

}  // namespace

void BinaryHeap::Push(Node* node) {
  if (!node) return;
  if (count == Capacity()) Expand();
  NodeSlots slots{heap};
  SiftUp(slots, count, node, RankOfNode(node));
  ++count;
}

Node* BinaryHeap::Pop() {
  if (count < 1) throw std::out_of_range("pop from an empty open list");
  --count;
  NodeSlots slots{heap};
  return SiftDown(slots, count);
}

void BinaryHeap::Expand() { heap.resize(static_cast<size_t>(GrownLength(Capacity())), nullptr); }

// The search.

namespace {

/// The slots of the open list that the first search makes.
constexpr int kFirstOpenListSize = 128;

int Octile(const Node& a, const Node& b) {
  const int dx = std::abs(a.gridX - b.gridX);
  const int dy = std::abs(a.gridY - b.gridY);
  return dx > dy ? 14 * dy + 10 * (dx - dy) : 14 * dx + 10 * (dy - dx);
}

}  // namespace

namespace Pathfinding {

std::shared_ptr<BinaryHeap> openNodes = engine::FirstValue<openNodes>();
std::vector<Node*> reuseNodeList = engine::FirstValue<reuseNodeList>();

const std::vector<Node*>* _ImpFindPath(Grid& grid, const Point& startPos, const Point& targetPos, DistanceType distance,
                                       bool ignorePrices) {
  Node& startNode = grid.At(startPos);
  Node& targetNode = grid.At(targetPos);
  if (!openNodes) openNodes = std::make_shared<BinaryHeap>(kFirstOpenListSize);
  openNodes->Clear();
  // Every cost is counted from the start, which is searched from whether it can be walked on or not.
  startNode.gCost = 0;
  openNodes->Push(&startNode);
  startNode.State = NodeState::InOpenList;
  while (!openNodes->IsEmpty()) {
    Node* const current = openNodes->Pop();
    current->State = NodeState::InCloseList;
    if (current == &targetNode) {
      openNodes->Clear();
      grid.ResetNodeState();
      return &RetracePath(grid, startNode, targetNode);
    }
    for (Node* const neighbour : grid.GetNeighbours(*current, distance)) {
      if (!neighbour || !neighbour->walkable || neighbour->State == NodeState::InCloseList) continue;
      const int factor = ignorePrices ? 1 : static_cast<int>(neighbour->price * 10);
      const int cost = current->gCost + GetDistance(*current, *neighbour) * factor;
      // A cell not yet open in this search takes the new cost whatever an earlier search left on it. One that is open
      // and now reached more cheaply waits twice: its later turn finds nothing cheaper.
      if (cost < neighbour->gCost || neighbour->State != NodeState::InOpenList) {
        neighbour->gCost = cost;
        neighbour->hCost = GetDistance(*neighbour, targetNode);
        neighbour->parent = current;
        openNodes->Push(neighbour);
        neighbour->State = NodeState::InOpenList;
      }
    }
  }
  openNodes->Clear();
  grid.ResetNodeState();
  return nullptr;
}

const std::vector<Node*>& RetracePath(Grid& grid, const Node& startNode, Node& endNode) {
  std::vector<Node*>& list = reuseNodeList;
  list.clear();
  for (Node* node = &endNode; node != &startNode; node = node->parent) {
    node->State = NodeState::None;
    list.push_back(node);
  }
  std::reverse(list.begin(), list.end());
  return list;
}

std::vector<Point> FindPath(Grid& grid, const Point& startPos, const Point& targetPos, DistanceType distance,
                            bool ignorePrices) {
  std::vector<Point> path;
  if (const std::vector<Node*>* nodes = _ImpFindPath(grid, startPos, targetPos, distance, ignorePrices)) {
    path.reserve(nodes->size());
    for (const Node* node : *nodes) path.push_back({node->gridX, node->gridY});
  }
  return path;
}

int GetDistance(const Node& a, const Node& b) { return Octile(a, b); }

int OpenListCapacity() { return openNodes ? openNodes->Capacity() : 0; }

}  // namespace Pathfinding

// Cells and the world.

namespace TiledExtension {

std::string PointToString(const Point& pos) { return Format(PointFormat, pos.x, pos.y); }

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
