/*
 * Computes the grid's shape from the number of members, then derives both the preferred size and
 * the cell positions from it. Arrange handles one axis per call.
 */
#include "engine/ui/layout/grid_layout.h"

#include <algorithm>

namespace engine {

void GridLayout::SetCellSize(Vector2 size) {
  cellSize = size;
  Layout::MarkDirty(GetRectTransform());
}

void GridLayout::SetSpacing(Vector2 value) {
  spacing = value;
  Layout::MarkDirty(GetRectTransform());
}

void GridLayout::SetFixedColumns(int count) {
  columns = count;
  rows = 0;
  Layout::MarkDirty(GetRectTransform());
}

void GridLayout::SetFixedRows(int count) {
  columns = 0;
  rows = count;
  Layout::MarkDirty(GetRectTransform());
}

float GridLayout::PreferredSize(Axis axis) const {
  return Span(axis, Shape(static_cast<int>(Members().size()))[axis]) + padding.Total()[axis];
}

void GridLayout::Arrange(Axis axis) {
  const std::vector<Handle<RectTransform>> members = Members();
  const int count = static_cast<int>(members.size());
  const glm::ivec2 shape = Shape(count);
  const float start = StartOf(axis, Span(axis, shape[axis]));
  for (int i = 0; i < count; ++i) {
    // With 3 rows, member 4 lands in column 1, row 1; with 3 columns, member 5 lands in column 2,
    // row 1.
    const glm::ivec2 cell = rows > 0 ? glm::ivec2(i / shape.y, i % shape.y) : glm::ivec2(i % shape.x, i / shape.x);
    Place(*members[i], axis, start + cell[axis] * (cellSize[axis] + spacing[axis]), cellSize[axis]);
  }
}

glm::ivec2 GridLayout::Shape(int cellCount) const {
  // Rounds up: 7 cells at 3 per line need 3 lines.
  const auto linesOf = [&](int perLine) { return (cellCount + perLine - 1) / perLine; };
  if (rows > 0) return {linesOf(rows), std::min(rows, cellCount)};

  constexpr float kRoundingSlack = 0.01f;
  const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
  // The last cell needs no spacing after it, so one is added to the room: 320 wide with cells of
  // 100 and spacing 10 fits 330 / 110 = 3.
  const int fitting = static_cast<int>((Room(kHorizontal) + spacing.x + kRoundingSlack) / pitch);
  const int perRow = columns > 0 ? columns : std::max(fitting, 1);
  return {std::min(perRow, cellCount), linesOf(perRow)};
}

float GridLayout::Span(Axis axis, int cells) const {
  return cells == 0 ? 0 : cells * cellSize[axis] + (cells - 1) * spacing[axis];
}

}  // namespace engine
