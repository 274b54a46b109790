#include "home/walk/path_finding.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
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
/// them, so that ordering them reads only the list itself. The slots past the live entries rank as absent, which no
/// entry passes, and there are four times as many as the list can hold: a sinking entry then takes the least of four
/// children at every level, whether they are all live or not, and stops only where it belongs.
class CellOpenList {
 public:
  void Clear() {
    std::fill_n(ranks.begin(), count, kAbsent);
    count = 0;
  }
  bool IsEmpty() const { return count < 1; }
  int Capacity() const { return capacity; }

  // Both are called once a cell and are always inlined into the search's loop, where the calls alone cost nearly a
  // tenth of the search. Each reads the count once into a local: the count is as wide as a rank, so the compiler must
  // take every rank stored as a possible change of it, and would read it again from memory after each.

  /// `waiting` says that the cell is in the list already: its earlier entries then count at the new costs too, as
  /// they would if they read the node's own costs.
  [[gnu::always_inline]] void Push(int cell, int f, int h, bool waiting) {
    const OpenRank rank = RankOf(f, h);
    if (count == capacity) Resize(GrownLength(capacity));
    const Slot free = count++;
    Slots slots{ranks.data(), cells.data()};
    if (waiting) slots.Rerank(cell, Flipped(rank), free);
    SiftUp(slots, free, Entry{Flipped(rank), cell}, rank);
  }
  [[gnu::always_inline]] int Pop() {
    const Slot last = --count;
    const Slots slots{ranks.data(), cells.data()};
    const Entry first = slots.Get(0);
    const Entry sinking = slots.Get(last);
    ranks[last] = kAbsent;
    Slot slot = 0;
    for (Slot children = 1; children < last; children = slot * BinaryHeap::D + 1) {
      const Child least = LeastOfFour(slots, children);
      if (least.rank >= sinking.rank) break;
      slots.Put(slot, {least.rank, cells[least.slot]});
      slot = least.slot;
    }
    // The last entry out leaves the first slot absent.
    if (last > 0) slots.Put(slot, sinking);
    return first.cell;
  }

 private:
  /// The sinking rank of a slot past the live entries.
  static constexpr OpenRank kAbsent = std::numeric_limits<OpenRank>::max();

  /// The rank is kept in its sinking form, which taking the first entry compares on every level.
  struct Entry {
    OpenRank rank = 0;
    int cell = 0;
  };

  /// Ranks and cells in arrays of their own, so that choosing among four children reads the ranks alone, seen
  /// through plain pointers, which moving entries cannot be thought to change.
  struct Slots {
    OpenRank RisingRank(Slot slot) const { return Flipped(ranks[slot]); }
    OpenRank SinkingRank(Slot slot) const { return ranks[slot]; }
    Entry Get(Slot slot) const { return {ranks[slot], cells[slot]}; }
    void Put(Slot slot, const Entry& entry) const {
      ranks[slot] = entry.rank;
      cells[slot] = entry.cell;
    }
    void Move(Slot from, Slot to) const { Put(to, Get(from)); }

    void Rerank(int cell, OpenRank rank, Slot count) const {
      for (Slot slot = 0; slot < count; ++slot) {
        if (cells[slot] == cell) ranks[slot] = rank;
      }
    }

    OpenRank* ranks;
    int* cells;
  };

  /// Room for the children of every slot that can be live.
  static size_t Room(int capacity) { return static_cast<size_t>(capacity) * BinaryHeap::D + 1; }

  void Resize(int length) {
    capacity = length;
    ranks.resize(Room(capacity), kAbsent);
    cells.resize(Room(capacity));
  }

  int capacity = BinaryHeap::RoundUpToNextMultipleMod1(128);
  std::vector<OpenRank> ranks = std::vector<OpenRank>(Room(capacity), kAbsent);
  std::vector<int> cells = std::vector<int>(Room(capacity));
  Slot count = 0;
};

/// What the search knows of a cell, over the grid widened by a border on every side, so that every cell of the grid
/// has all eight neighbours and none needs a bounds test.
struct SearchCell {
  /// What a walk into the cell must cost less than to be taken: `kNewCell` until the search reaches the cell, the
  /// cost of the best walk known while it waits, and `kDoneCell` once it is settled, blocked, or outside the grid.
  int beat = 0;
  /// What a step of a tenth of a cell into it costs.
  int factor = 0;
};

constexpr int kNewCell = std::numeric_limits<int>::max();
constexpr int kDoneCell = std::numeric_limits<int>::min();

struct SearchState {
  CellOpenList openNodes;
  std::vector<Node*> reuseNodeList;
  std::vector<SearchCell> cells;
};

SearchState& Shared() { return engine::Global<SearchState>(); }

inline int Octile(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  return dx > dy ? 14 * dy + 10 * (dx - dy) : 14 * dx + 10 * (dy - dx);
}

inline int Octile(const Node& a, const Node& b) { return Octile(a.gridX - b.gridX, a.gridY - b.gridY); }

}  // namespace

/// The search keeps its costs, marks and links in a flat store of its own, by cell, and writes each cost and link that
/// it finds on the node as well, where it stays after the search.
class PathSearch {
 public:
  /// The shared node list holding the walk, or null.
  static const std::vector<Node*>* Find(Grid& grid, const Point& startPos, const Point& targetPos,
                                        Pathfinding::DistanceType distance, bool ignorePrices) {
    const Node& start = grid.At(startPos);
    const Node& target = grid.At(targetPos);
    switch (distance) {
      case Pathfinding::DistanceType::Euclidean: return Walk<8>(grid, start, target, ignorePrices);
      case Pathfinding::DistanceType::Manhattan: return Walk<4>(grid, start, target, ignorePrices);
    }
    return Walk<0>(grid, start, target, ignorePrices);
  }

 private:
  /// Cell numbers in the widened grid, whose columns are `column` long.
  struct Widened {
    std::ptrdiff_t column;

    std::ptrdiff_t Of(int x, int y) const { return (x + 1) * column + y + 1; }
    std::ptrdiff_t Of(const Node& node) const { return Of(node.gridX, node.gridY); }
    int X(std::ptrdiff_t cell) const { return static_cast<int>(cell / column) - 1; }
    int Y(std::ptrdiff_t cell) const { return static_cast<int>(cell % column) - 1; }
  };

  /// A neighbour's place beside a cell, and the step's length.
  struct Step {
    int dx = 0;
    int dy = 0;
    std::ptrdiff_t cell = 0;
    int length = 0;
  };

  /// The neighbours of a cell, in the order in which the grid offers them: eight, four or none. Their number is fixed
  /// for each search, so that the loop over them is laid out for it.
  template <size_t kSteps>
  using Steps = std::array<Step, kSteps>;

  template <size_t kSteps>
  static Steps<kSteps> StepsOf(const Widened& widened) {
    static constexpr std::pair<int, int> kEight[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                     {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    static constexpr std::pair<int, int> kFour[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    Steps<kSteps> steps;
    for (size_t s = 0; s < kSteps; ++s) {
      const auto [dx, dy] = kSteps == 8 ? kEight[s] : kFour[s];
      steps[s] = {dx, dy, dx * widened.column + dy, dx != 0 && dy != 0 ? 14 : 10};
    }
    return steps;
  }

  template <size_t kSteps>
  static const std::vector<Node*>* Walk(Grid& grid, const Node& start, const Node& target, bool ignorePrices) {
    const Widened widened{grid.gridSizeY + 2};
    const Steps<kSteps> steps = StepsOf<kSteps>(widened);
    ResetCells(grid, widened, ignorePrices);
    const std::optional<std::ptrdiff_t> end = Search(grid, widened, steps, start, target);
    return end ? &Retrace(grid, widened, widened.Of(start), *end) : nullptr;
  }

  /// Every walkable cell new, and every other one done.
  static void ResetCells(const Grid& grid, const Widened& widened, bool ignorePrices) {
    constexpr SearchCell kOutside{kDoneCell, 0};
    std::vector<SearchCell>& cells = Shared().cells;
    cells.resize(static_cast<size_t>((grid.gridSizeX + 2) * widened.column));
    SearchCell* cell = std::fill_n(cells.data(), widened.column + 1, kOutside);
    const Node* node = grid.nodes.data();
    // The sizes are read once: the cells written are ints, which could otherwise be taken to change them.
    const int columns = grid.gridSizeX;
    const int rows = grid.gridSizeY;
    for (int x = 0; x < columns; ++x) {
      for (int y = 0; y < rows; ++y, ++node) {
        *cell++ = {node->walkable ? kNewCell : kDoneCell, ignorePrices ? 1 : static_cast<int>(node->price * 10)};
      }
      // The border below this column and above the next.
      cell = std::fill_n(cell, 2, kOutside);
    }
    std::fill(cell, cells.data() + cells.size(), kOutside);
  }

  /// The cell at which the walk ends, or none.
  template <size_t kSteps>
  static std::optional<std::ptrdiff_t> Search(Grid& grid, const Widened& widened, const Steps<kSteps>& steps,
                                              const Node& start, const Node& target) {
    SearchCell* const cells = Shared().cells.data();
    const std::ptrdiff_t goal = widened.Of(target);
    CellOpenList& open = Shared().openNodes;
    open.Clear();
    // The start is searched from whether it can be walked on or not.
    const std::ptrdiff_t first = widened.Of(start);
    cells[first].beat = 0;
    Node* const nodes = grid.nodes.data();
    const int rows = grid.gridSizeY;
    nodes[start.gridX * rows + start.gridY].gCost = 0;
    open.Push(static_cast<int>(first), Octile(start, target), Octile(start, target), false);
    while (!open.IsEmpty()) {
      const std::ptrdiff_t cell = open.Pop();
      const int cost = cells[cell].beat;
      // A cell that waited twice is settled at its first turn, and a second turn would find no walk cheaper.
      if (cost == kDoneCell) continue;
      cells[cell].beat = kDoneCell;
      if (cell == goal) return cell;
      const int x = widened.X(cell);
      const int y = widened.Y(cell);
      Node* const here = nodes + x * rows + y;
      for (const Step& step : steps) {
        SearchCell& next = cells[cell + step.cell];
        const int through = cost + step.length * next.factor;
        if (through >= next.beat) continue;
        const bool waiting = next.beat != kNewCell;
        next.beat = through;
        const int estimate = Octile(x + step.dx - target.gridX, y + step.dy - target.gridY);
        // Only a cell inside the grid gets this far: the border is done from the start.
        Node& reached = here[step.dx * rows + step.dy];
        reached.gCost = through;
        reached.hCost = estimate;
        reached.parent = here;
        open.Push(static_cast<int>(cell + step.cell), through + estimate, estimate, waiting);
      }
    }
    return std::nullopt;
  }

  static const std::vector<Node*>& Retrace(Grid& grid, const Widened& widened, std::ptrdiff_t start,
                                           std::ptrdiff_t end) {
    return Pathfinding::RetracePath(grid, grid.At(widened.X(start), widened.Y(start)),
                                    grid.At(widened.X(end), widened.Y(end)));
  }
};

namespace Pathfinding {

const std::vector<Node*>* _ImpFindPath(Grid& grid, const Point& startPos, const Point& targetPos, DistanceType distance,
                                       bool ignorePrices) {
  return PathSearch::Find(grid, startPos, targetPos, distance, ignorePrices);
}

const std::vector<Node*>& RetracePath(Grid& grid, const Node& startNode, Node& endNode) {
  std::vector<Node*>& list = Shared().reuseNodeList;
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

int OpenListCapacity() { return Shared().openNodes.Capacity(); }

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
