// Walks across the home base's walk grid, the open list that orders them, and the cells' places in the world.
#include "home/walk/path_finding.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "engine/object/reflection.h"
#include "home/walk/reference_walk.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A grid from rows of cell values, as they would be drawn: `rows[y][x]`.
Grid FromRows(const std::vector<std::vector<float>>& rows) {
  // CellTable is indexed column first, table[x][y], while the rows are given as drawn, so the
  // loops below transpose them. The width is taken from the first row: there must be at least one
  // row, and a longer later row would write past the last column.
  CellTable<float> table(rows[0].size(), std::vector<float>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) table[x][y] = rows[y][x];
  }
  return Grid(table, "test");
}

Grid Open(int width, int height) {
  return FromRows(std::vector<std::vector<float>>(height, std::vector<float>(width, 1)));
}

std::vector<Point> Walk(Grid& grid, Point from, Point to,
                        Pathfinding::DistanceType type = Pathfinding::DistanceType::Euclidean, bool ignore = false) {
  return Pathfinding::FindPath(grid, from, to, type, ignore);
}

TEST(WalkGridSearch, OpenGroundGivesTheExpectedWalks) {
  Grid grid = Open(6, 6);
  // The start is left out of a walk and the target is its last cell. On ground of price 1 a
  // straight step costs 10 * 10 = 100 and a diagonal one 14 * 10 = 140, so two straight steps and
  // a diagonal make 340 in whatever order they come; ties alone decide the order expected here.
  EXPECT_THAT(Walk(grid, {0, 0}, {3, 1}), ElementsAre(Point{1, 0}, Point{2, 0}, Point{3, 1}));
  EXPECT_THAT(Walk(grid, {0, 0}, {3, 1}, Pathfinding::DistanceType::Manhattan),
              ElementsAre(Point{1, 0}, Point{2, 0}, Point{2, 1}, Point{3, 1}));
  EXPECT_THAT(Walk(grid, {0, 0}, {4, 4}), ElementsAre(Point{1, 1}, Point{2, 2}, Point{3, 3}, Point{4, 4}));
  EXPECT_THAT(Walk(grid, {0, 0}, {5, 0}), ElementsAre(Point{1, 0}, Point{2, 0}, Point{3, 0}, Point{4, 0}, Point{5, 0}));
  EXPECT_THAT(Walk(grid, {2, 2}, {2, 2}), IsEmpty());
}

TEST(WalkGridSearch, DearCellsAreAvoidedUnlessPricesAreIgnored) {
  // The middle cells have price 3, a factor of 30: straight through costs 3 * 300 + 100 = 1000,
  // round the top 140 + 100 + 100 + 140 = 480. With prices ignored the factor is 1 and straight
  // wins, 40 against 48.
  Grid grid = FromRows({{1, 1, 1, 1, 1}, {1, 3, 3, 3, 1}, {1, 1, 1, 1, 1}});
  EXPECT_THAT(Walk(grid, {0, 1}, {4, 1}), ElementsAre(Point{1, 0}, Point{2, 0}, Point{3, 0}, Point{4, 1}));
  EXPECT_THAT(Walk(grid, {0, 1}, {4, 1}, Pathfinding::DistanceType::Euclidean, true),
              ElementsAre(Point{1, 1}, Point{2, 1}, Point{3, 1}, Point{4, 1}));
}

TEST(WalkGridSearch, CornersAreCutAndBlockedStartsStillWalk) {
  Grid corner = FromRows({{1, 0, 1}, {0, 1, 1}, {1, 1, 1}});
  EXPECT_THAT(Walk(corner, {0, 0}, {1, 1}), ElementsAre(Point{1, 1})) << "between two blocked cells";

  // Walkability is asked of neighbours as they are reached, not of the cell the walk starts from,
  // so a walk can lead off a blocked cell.
  Grid blockedStart = FromRows({{0, 1, 1}});
  EXPECT_THAT(Walk(blockedStart, {0, 0}, {2, 0}), ElementsAre(Point{1, 0}, Point{2, 0}));
}

TEST(WalkGridSearch, UnreachableTargetsGiveNoWalkAndLeaveTheGridClean) {
  Grid walled = FromRows({{1, 0, 1}, {1, 0, 1}, {1, 0, 1}});
  EXPECT_THAT(Walk(walled, {0, 0}, {2, 2}), IsEmpty());
  Grid blockedTarget = Open(4, 4);
  // Update takes the value first, then the cell, and value 0 blocks it. A blocked target is passed
  // over as a neighbour, so the search runs out of open nodes without arriving.
  blockedTarget.At(3, 3).Update(0.0f, 3, 3);
  EXPECT_THAT(Walk(blockedTarget, {0, 0}, {3, 3}), IsEmpty());
  // States must be reset after a failed search too: a node left InCloseList would be skipped by
  // the next search on this grid.
  for (const Node& node : walled.Nodes()) EXPECT_EQ(node.State, NodeState::None);

  EXPECT_THAT(Walk(walled, {0, 0}, {0, 2}), ElementsAre(Point{0, 1}, Point{0, 2}))
      << "costs of the last search do not leak";
}

TEST(WalkGridSearch, TheSearchGivesItsSharedListWhoseNodesAreLinkedBackToTheStart) {
  Grid grid = Open(4, 3);
  const std::vector<Node*>* walk =
      Pathfinding::_ImpFindPath(grid, {0, 0}, {3, 1}, Pathfinding::DistanceType::Euclidean, false);
  ASSERT_TRUE(walk);
  ASSERT_EQ(walk->size(), 3u);
  EXPECT_EQ(walk->back(), &grid.At(3, 1));
  EXPECT_EQ(walk->front()->parent, &grid.At(0, 0));
  EXPECT_EQ(walk->back()->parent, (*walk)[1]);
  // Each node reached keeps the cost, estimate and link of the best walk into it.
  EXPECT_EQ(grid.At(3, 1).gCost, 340);
  EXPECT_EQ(grid.At(3, 1).hCost, 0);
  EXPECT_EQ(grid.At(0, 1).gCost, 100) << "off the walk";
  // The estimate carries no price: from (0, 1) to (3, 1) is three columns at 10 each, while
  // walking them would cost 300.
  EXPECT_EQ(grid.At(0, 1).hCost, 30);
  EXPECT_EQ(grid.At(0, 1).parent, &grid.At(0, 0));

  // Retracing again from a node part of the way gives the walk up to it.
  const std::vector<Node*>& part = Pathfinding::RetracePath(grid, grid.At(0, 0), *(*walk)[1]);
  EXPECT_EQ(part.size(), 2u);
  EXPECT_TRUE(Pathfinding::RetracePath(grid, grid.At(0, 0), grid.At(0, 0)).empty());

  Grid walled = FromRows({{1, 0, 1}});
  EXPECT_FALSE(Pathfinding::_ImpFindPath(walled, {0, 0}, {2, 0}, Pathfinding::DistanceType::Euclidean, false));
}

/// Uneven ground with blocked cells, where many cells are reached again at a lower cost while they wait.
Grid Uneven(int width, int height) {
  CellTable<float> cells(width, std::vector<float>(height));
  for (int x = 0; x < width; ++x) {
    // The values run over 0, 0.75, 1.5, 2.25 and 3, and 0 is a blocked cell. Cell (1, 0) gets 7 %
    // 5 = 2, thus 1.5. The ends of the walks below are open: (0, 6), for one, gets 18 % 5 = 3,
    // thus 2.25.
    for (int y = 0; y < height; ++y) cells[x][y] = static_cast<float>((x * 7 + y * 3 + x * y) % 5) * 0.75f;
  }
  return Grid(cells, "uneven");
}

TEST(WalkGridSearch, ASearchAfterOthersWalksAsTheFirstOneDid) {
  Grid small = Uneven(9, 7);
  const std::vector<Point> first = Walk(small, {0, 6}, {8, 0});
  ASSERT_FALSE(first.empty());

  Grid large = Uneven(300, 200);
  const std::vector<Point> across = Walk(large, {1, 1}, {298, 197});
  EXPECT_FALSE(across.empty()) << "grows the open list well past its first size";
  const std::vector<Point> back = Walk(large, {298, 197}, {1, 1}, Pathfinding::DistanceType::Manhattan);

  EXPECT_EQ(Walk(small, {0, 6}, {8, 0}), first);
  EXPECT_EQ(Walk(large, {1, 1}, {298, 197}), across);
  EXPECT_EQ(Walk(large, {298, 197}, {1, 1}, Pathfinding::DistanceType::Manhattan), back);
}

/// Adds a walk to a running FNV-1a hash of walks.
std::uint64_t HashWalk(std::uint64_t hash, const std::vector<Point>& walk) {
  // Whole 32-bit values are mixed, not single bytes, so the sums differ from those of a bytewise
  // FNV-1a. The cast to an unsigned type keeps a negative value from spreading its sign over the
  // upper half of the hash.
  const auto mix = [&](int value) { hash = (hash ^ static_cast<std::uint32_t>(value)) * 0x100000001b3u; };
  mix(static_cast<int>(walk.size()));
  for (const Point& cell : walk) {
    mix(cell.x);
    mix(cell.y);
  }
  return hash;
}

/// 1,800 walks between random cells of 60 random grids of blocked, cheap and dear cells, of both kinds and with
/// prices heeded or ignored: `walk(grid, from, to, distance, ignorePrices)` for each. Every twentieth grid is large
/// enough for the open list to grow.
template <class Walk>
void ForEachRandomWalk(const Walk& walk) {
  constexpr float kValues[] = {0, 0.75f, 1, 1, 1, 1, 1.5f, 2, 3, 0.5f};
  std::mt19937 random(20261228);
  // The standard fixes the output of mt19937 but not that of its distributions, so a plain
  // remainder gives the same draws with any library. The bound must be above zero.
  const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<std::uint32_t>(bound)); };
  for (int g = 0; g < 60; ++g) {
    const int largest = g % 20 == 19 ? 300 : 64;
    const int width = 1 + below(largest);
    const int height = 1 + below(largest);
    CellTable<float> cells(width, std::vector<float>(height));
    for (std::vector<float>& column : cells) {
      for (float& cell : column) cell = kValues[below(std::size(kValues))];
    }
    Grid grid(cells, "random");
    for (int s = 0; s < 30; ++s) {
      // Braces evaluate their parts from left to right, so x is drawn before y. A change in the
      // number or order of the draws in this loop gives other walks and another sum below. The
      // ends may be blocked, or be the same cell.
      const Point from{below(width), below(height)};
      const Point to{below(width), below(height)};
      const auto distance = below(2) ? Pathfinding::DistanceType::Manhattan : Pathfinding::DistanceType::Euclidean;
      const bool ignorePrices = below(5) == 0;
      walk(grid, from, to, distance, ignorePrices);
    }
  }
}

// The sum is that of the first search the zones' walk grids were laid out with; a faster search must keep it.
TEST(WalkGridSearch, RandomWalksAreTheOnesTheZonesWereLaidOutWith) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  ForEachRandomWalk([&](Grid& grid, Point from, Point to, Pathfinding::DistanceType distance, bool ignorePrices) {
    hash = HashWalk(hash, Pathfinding::FindPath(grid, from, to, distance, ignorePrices));
  });
  EXPECT_EQ(hash, 0x512ae94f9520e13cu) << "a change of order, tie or cost changes some walk";
}

/// Open ground of value 1, and the same crossed by walls every 32 rows with one gap at alternating ends: the ties of
/// the open list decide nearly every step.
std::vector<Grid> WideGrounds() {
  std::vector<Grid> grounds;
  for (bool walls : {false, true}) {
    CellTable<float> cells(256, std::vector<float>(256, 1));
    for (int y = 32; walls && y < 256; y += 32) {
      // At y = 32 the quotient is 1, odd, and the gap is at x = 254; at y = 64 it is 2 and the gap
      // is at x = 1. A walk down must thus cross almost the whole width between one wall and the
      // next.
      for (int x = 0; x < 256; ++x) cells[x][y] = x == ((y / 32) % 2 ? 254 : 1) ? 1 : 0;
    }
    grounds.emplace_back(cells, "wide");
  }
  return grounds;
}

TEST(WalkGridSearch, WalksAreThoseOfThePlainSearch) {
  ForEachRandomWalk([](Grid& grid, Point from, Point to, Pathfinding::DistanceType distance, bool ignorePrices) {
    // Both searches write to the same nodes, and either may run first because the order of
    // arguments is free, so each must leave the states at None. A failed ASSERT leaves just this
    // call of the lambda, and the remaining walks still run.
    ASSERT_EQ(Pathfinding::FindPath(grid, from, to, distance, ignorePrices),
              ::test::ReferenceWalk(grid, from, to, distance, ignorePrices))
        << TiledExtension::PointToString(from) << " to " << TiledExtension::PointToString(to) << " on " << grid.SizeX()
        << "x" << grid.SizeY();
  });
  for (Grid& ground : WideGrounds()) {
    for (auto [from, to] : {std::pair{Point{0, 0}, Point{255, 255}}, {Point{200, 3}, Point{17, 250}}}) {
      EXPECT_EQ(Walk(ground, from, to),
                ::test::ReferenceWalk(ground, from, to, Pathfinding::DistanceType::Euclidean, false));
    }
  }
}

TEST(WalkGridSearch, ANeighbourGoesIntoTheCallersArrayWhateverItsCell) {
  Grid grid = FromRows({{1, 0}, {1, 1}});
  const Node& corner = grid.At(Point{0, 0});
  std::array<Node*, 8> mine{};
  int index = 0;
  EXPECT_FALSE(grid.AddNodeNeighbour(0, 0, corner, mine, index)) << "the node itself";
  EXPECT_FALSE(grid.AddNodeNeighbour(-1, 0, corner, mine, index)) << "outside the grid";
  EXPECT_TRUE(grid.AddNodeNeighbour(1, 0, corner, mine, index)) << "a blocked cell is still a neighbour";
  EXPECT_TRUE(grid.AddNodeNeighbour(1, 1, corner, mine, index));
  EXPECT_EQ(index, 2);
  // Neighbours are packed from the front in the order they are accepted, not by direction; the
  // index moves with each one taken and stands still on a refusal.
  EXPECT_THAT(mine, ElementsAre(&grid.At(Point{1, 0}), &grid.At(Point{1, 1}), nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr));
  EXPECT_EQ(engine::ClassOf<Grid>().FindMethods("AddNodeNeighbour").methods.size(), 1u) << "a hot-fix may replace it";
}

TEST(WalkGridSearch, CellsOutsideTheGridAreErrors) {
  Grid grid = Open(3, 3);
  EXPECT_THROW(Walk(grid, {0, 0}, {3, 0}), std::out_of_range);
  EXPECT_THROW(Walk(grid, {-1, 0}, {1, 1}), std::out_of_range);
}

TEST(WalkGridSearch, UpdatingInPlaceKeepsNodesAndResizingRebuilds) {
  // The outer list holds columns, so the false is cell (0, 1). True becomes price 1 and false
  // price 0, which is blocked.
  CellTable<bool> walkable{{true, false}, {true, true}};
  Grid grid(walkable);
  EXPECT_EQ(grid.Flag(), "away");
  EXPECT_EQ(grid.At(0, 1).price, 0);
  EXPECT_EQ(grid.At(1, 1).price, 1);
  grid.UpdateGrid(CellTable<float>{{2, 2}, {2, 0}});
  EXPECT_TRUE(grid.At(0, 1).walkable);
  EXPECT_FALSE(grid.At(1, 1).walkable);
  grid.UpdateGrid(CellTable<float>{{1, 1, 1}});
  EXPECT_EQ(grid.SizeX(), 1);
  EXPECT_EQ(grid.SizeY(), 3);
  EXPECT_EQ(grid.At(0, 2).gridY, 2);

  grid.CreateNodes(2, 4);
  EXPECT_EQ(grid.Nodes().size(), 8u);
  EXPECT_FALSE(grid.At(1, 3).walkable);
}

TEST(WalkGridOpenList, SizesGrowByRuleAndEndAtTheLimit) {
  // Sizes are rounded up to the form 4k + 1, which suits a top entry with full groups of four
  // below it. 258, twice 129, becomes 260 + 1 = 261, the capacity seen after one growth below.
  EXPECT_EQ(BinaryHeap::RoundUpToNextMultipleMod1(1), 1);
  EXPECT_EQ(BinaryHeap::RoundUpToNextMultipleMod1(2), 5);
  EXPECT_EQ(BinaryHeap::RoundUpToNextMultipleMod1(5), 5);
  EXPECT_EQ(BinaryHeap::RoundUpToNextMultipleMod1(128), 129);
  EXPECT_EQ(BinaryHeap::RoundUpToNextMultipleMod1(258), 261);

  // One node more than 2^18, so the limit must be met before the loop ends. The vector has its
  // full size from the start because the heap is given pointers into it.
  std::vector<Node> nodes(262145, Node(1.0f, 0, 0));
  BinaryHeap heap(128);
  int pushed = 0;
  try {
    for (Node& node : nodes) {
      heap.Push(&node);
      ++pushed;
    }
    FAIL() << "grew without end";
  } catch (const std::length_error& error) {
    EXPECT_STREQ(error.what(), "Binary Heap Size really large (2^18). probably  infinite loop. ");
  }
  EXPECT_EQ(pushed, heap.Capacity());
  EXPECT_LE(heap.Capacity(), 1 << 18);

  BinaryHeap grown(128);
  grown.Expand();
  EXPECT_EQ(grown.Capacity(), 261) << "a caller may grow it ahead of need";
}

TEST(WalkGridOpenList, PopsByCostWithTheTwoTieRules) {
  std::vector<Node> nodes;
  // The pairs are total and estimate; gCost is set to their difference so that fCost gives back
  // the total, as 25 + 5 = 30. The nodes are pushed in a later loop because emplace_back may still
  // move them here.
  for (auto [f, h] : {std::pair{30, 5}, {10, 1}, {20, 3}, {10, 4}, {20, 0}}) {
    Node& node = nodes.emplace_back(1.0f, 0, 0);
    node.gCost = f - h;
    node.hCost = h;
  }
  BinaryHeap heap(4);
  for (Node& node : nodes) heap.Push(&node);
  EXPECT_EQ(heap.Item(0), &nodes[1]) << "of equal costs, the pushed node with lower hCost rises";
  EXPECT_THROW(heap.Item(heap.Count()), std::out_of_range);

  std::vector<int> order;
  while (!heap.IsEmpty()) order.push_back(heap.Pop()->fCost());
  EXPECT_THAT(order, ElementsAre(10, 10, 20, 20, 30));
  EXPECT_THROW(heap.Pop(), std::out_of_range);
}

TEST(WalkGridSearch, ScriptsFindTheNodeIdComparerAndTheHeapsTieRule) {
  const engine::Class* comparer = engine::FindClass("PathNodeIDComparer");
  ASSERT_TRUE(comparer);
  EXPECT_FALSE(comparer->FindMethods("Equals").methods.empty());
  EXPECT_FALSE(comparer->FindMethods("GetHashCode").methods.empty());
  const Pathfinding::PathNodeIDComparer ids;
  EXPECT_TRUE(ids.Equals(30002, 30002));
  EXPECT_FALSE(ids.Equals(30002, 20003));
  EXPECT_EQ(ids.GetHashCode(30002), 30002);
  EXPECT_TRUE(engine::ClassOf<BinaryHeap>().FindField("SortHScores"));
}

TEST(WalkGridSearch, ScriptsFindTheSharedOpenListAndNodeList) {
  const engine::Class* pathfinding = engine::FindClass("Pathfinding");
  ASSERT_TRUE(pathfinding);
  EXPECT_TRUE(pathfinding->FindField("openNodes"));
  EXPECT_TRUE(pathfinding->FindField("reuseNodeList"));

  Grid grid = Open(6, 6);
  const std::vector<Point> walk = Walk(grid, {0, 0}, {5, 0});
  ASSERT_TRUE(Pathfinding::openNodes);
  EXPECT_TRUE(Pathfinding::openNodes->IsEmpty()) << "a search leaves the open list cleared";
  EXPECT_EQ(Pathfinding::openNodes->Capacity(), 129);
  EXPECT_EQ(Pathfinding::reuseNodeList.size(), walk.size());
}

TEST(WalkGridPlaces, CellsAndWorldPositionsConvert) {
  const GridPlacement m{._x_left = 1, ._y_top = 2, ._cellx = 10, ._celly = 5};
  EXPECT_EQ(TiledExtension::PointToString({3, 7}), "(3, 7)");
  EXPECT_EQ(TiledExtension::CellToWorld({2, 1}, m), Vector3(1 + 0.64f, 2 - 0.32f, 0));
  EXPECT_FLOAT_EQ(TiledExtension::CellToWorld({-1, 0}, m).x, 1 - 0.32f) << "one cell left of the grid";
  // Column 10 of 10 has remainder 0. The remainder of -1 is -1 in C++, which agrees with the cell
  // left of the grid above not being wrapped.
  EXPECT_EQ(TiledExtension::CellToWorld({10, 0}, m), TiledExtension::CellToWorld({0, 0}, m)) << "wraps";

  EXPECT_EQ(TiledExtension::WorldToCell({-50, 50, 3}, m), (Point{0, 0})) << "the nearest edge cell";
  EXPECT_EQ(TiledExtension::WorldToCell({50, -50, 0}, m), (Point{9, 4}));
  // 0.8 / 0.32 is 2.5 and goes to 2; below, 0.48 / 0.32 is 1.5 and goes to 2 as well. Rounding
  // halves up would give 3 for the first.
  EXPECT_EQ(TiledExtension::WorldToCell({0.16f * 5, 2, 0}, GridPlacement{0, 2, 10, 5}), (Point{2, 0}))
      << "half way between columns 2 and 3 goes to the even one";
  EXPECT_EQ(TiledExtension::WorldToCell({0.16f * 3, 2, 0}, GridPlacement{0, 2, 10, 5}), (Point{2, 0}));
  // Column 13 wraps to 3, so the distance is that of (3, 4), five, counted in cells and not in
  // world units.
  EXPECT_FLOAT_EQ(TiledExtension::Distance({0, 0}, {13, 4}, m), 5);
  EXPECT_DOUBLE_EQ(Point::Distance({0, 0}, {3, 4}), 5);
}

}  // namespace
}  // namespace vorda
