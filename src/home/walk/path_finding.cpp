#include "home/walk/path_finding.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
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

inline void BinaryHeap::Insert(Node* node) {
  if (!node) return;
  if (count == Capacity()) Expand();
  int slot = count;
  while (slot != 0) {
    const int parentSlot = (slot - 1) / D;
    Node* parent = heap[parentSlot];
    if (node->fCost() < parent->fCost() || (node->fCost() == parent->fCost() && node->hCost < parent->hCost)) {
      heap[slot] = parent;
      slot = parentSlot;
    } else {
      break;
    }
  }
  heap[slot] = node;
  ++count;
}

inline Node* BinaryHeap::Remove() {
  if (count < 1) throw std::out_of_range("pop from an empty open list");
  --count;
  Node* const result = heap[0];
  Node* const sinking = heap[count];
  int slot = 0;
  while (true) {
    const int firstChild = slot * D + 1;
    if (firstChild > count || !heap[firstChild]) break;
    int best = -1;
    Node* bestNode = sinking;
    int bestF = sinking->fCost();
    int bestH = sinking->hCost;
    for (int child = firstChild; child < firstChild + D && child < count; ++child) {
      Node* candidate = heap[child];
      if (!candidate) continue;
      const int f = candidate->fCost();
      if (f < bestF || (f == bestF && candidate->hCost > bestH)) {
        best = child;
        bestNode = candidate;
        bestF = f;
        bestH = candidate->hCost;
      }
    }
    if (best < 0) break;
    heap[slot] = bestNode;
    slot = best;
  }
  heap[slot] = sinking;
  return result;
}

void BinaryHeap::Expand() {
  const int grown = static_cast<int>(std::rint(static_cast<float>(Capacity()) * GrowthFactor));
  const int length = RoundUpToNextMultipleMod1(std::max(Capacity() + D, grown));
  if (length > kMaxSize) {
    throw std::length_error("Binary Heap Size really large (2^18). probably  infinite loop. ");
  }
  heap.resize(static_cast<size_t>(length), nullptr);
}

// The search.

namespace {

struct SearchState {
  BinaryHeap openNodes{128};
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
    BinaryHeap& open = Shared().openNodes;
    open.Clear();
    start.gCost = 0;
    open.Insert(&start);
    start.State = NodeState::InOpenList;
    while (!open.IsEmpty()) {
      Node* current = open.Remove();
      current->State = NodeState::InCloseList;
      if (current == &target) {
        open.Clear();
        grid.ResetNodeState();
        return &Retrace(start, target);
      }
      for (Node* neighbour : grid.Neighbours(*current, distance)) {
        if (!neighbour || !neighbour->walkable || neighbour->State == NodeState::InCloseList) continue;
        const int cost = current->gCost + Octile(*current, *neighbour) * StepFactor(*neighbour, ignorePrices);
        if (cost < neighbour->gCost || neighbour->State != NodeState::InOpenList) {
          neighbour->gCost = cost;
          neighbour->hCost = Octile(*neighbour, target);
          neighbour->parent = current;
          open.Insert(neighbour);
          neighbour->State = NodeState::InOpenList;
        }
      }
    }
    open.Clear();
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
