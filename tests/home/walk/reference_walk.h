// The walk search written the plain way, open list included, to hold any faster search to the walks it must keep: the
// same cells, in the same order of ties.
#pragma once

#include <algorithm>
#include <vector>

#include "home/walk/path_finding.h"

namespace test {

/// The open list as a plain 4-ary heap of nodes that reads their costs whenever it compares them.
class ReferenceOpenList {
 public:
  bool IsEmpty() const { return heap.empty(); }

  /// Rises past parents of a higher total, or of an equal total and a higher estimate.
  void Push(vorda::Node* node) {
    heap.push_back(node);
    size_t slot = heap.size() - 1;
    while (slot != 0) {
      const size_t parent = (slot - 1) / 4;
      const vorda::Node& above = *heap[parent];
      if (!(node->fCost() < above.fCost() || (node->fCost() == above.fCost() && node->hCost < above.hCost))) break;
      heap[slot] = heap[parent];
      slot = parent;
    }
    heap[slot] = node;
  }

  /// Sinks the last entry from the top past children of a lower total, or of an equal total and a higher estimate.
  vorda::Node* Pop() {
    vorda::Node* const first = heap.front();
    vorda::Node* const sinking = heap.back();
    heap.pop_back();
    size_t slot = 0;
    while (true) {
      vorda::Node* best = sinking;
      size_t bestSlot = slot;
      for (size_t child = 4 * slot + 1; child <= 4 * slot + 4 && child < heap.size(); ++child) {
        const vorda::Node& node = *heap[child];
        if (node.fCost() < best->fCost() || (node.fCost() == best->fCost() && node.hCost > best->hCost)) {
          best = heap[child];
          bestSlot = child;
        }
      }
      if (bestSlot == slot) break;
      heap[slot] = best;
      slot = bestSlot;
    }
    if (!heap.empty()) heap[slot] = sinking;
    return first;
  }

 private:
  std::vector<vorda::Node*> heap;
};

inline std::vector<vorda::Point> ReferenceWalk(vorda::Grid& grid, const vorda::Point& from, const vorda::Point& to,
                                               vorda::Pathfinding::DistanceType distance, bool ignorePrices) {
  using vorda::NodeState;
  vorda::Node& start = grid.At(from);
  vorda::Node& target = grid.At(to);
  ReferenceOpenList open;
  start.gCost = 0;
  open.Push(&start);
  start.State = NodeState::InOpenList;
  std::vector<vorda::Point> walk;
  while (!open.IsEmpty()) {
    vorda::Node* current = open.Pop();
    current->State = NodeState::InCloseList;
    if (current == &target) {
      for (const vorda::Node* node = &target; node != &start; node = node->parent)
        walk.push_back({node->gridX, node->gridY});
      std::reverse(walk.begin(), walk.end());
      break;
    }
    for (vorda::Node* neighbour : grid.GetNeighbours(*current, distance)) {
      if (!neighbour || !neighbour->walkable || neighbour->State == NodeState::InCloseList) continue;
      const int factor = ignorePrices ? 1 : static_cast<int>(neighbour->price * 10);
      const int cost = current->gCost + vorda::Pathfinding::GetDistance(*current, *neighbour) * factor;
      if (cost < neighbour->gCost || neighbour->State != NodeState::InOpenList) {
        neighbour->gCost = cost;
        neighbour->hCost = vorda::Pathfinding::GetDistance(*neighbour, target);
        neighbour->parent = current;
        open.Push(neighbour);
        neighbour->State = NodeState::InOpenList;
      }
    }
  }
  grid.ResetNodeState();
  return walk;
}

}  // namespace test
