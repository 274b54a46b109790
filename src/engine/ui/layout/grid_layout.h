#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Puts its children into cells of one size, row after row. With a fixed number of rows it fills column after column.
class GridLayout : public LayoutGroup {
 public:
  Vector2 CellSize() const { return cellSize; }
  void SetCellSize(Vector2 size);
  Vector2 Spacing() const { return spacing; }
  void SetSpacing(Vector2 value);

  /// At most one of the two is fixed; when both are 0 a row takes as many cells as fit.
  int FixedColumns() const { return columns; }
  int FixedRows() const { return rows; }
  void SetFixedColumns(int count);
  void SetFixedRows(int count);

  float PreferredSize(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  /// The columns and rows in use.
  glm::ivec2 Shape(int cellCount) const;
  float Span(Axis axis, int cells) const;

  SERIALIZED Vector2 cellSize{100};
  SERIALIZED Vector2 spacing{0};
  SERIALIZED int columns = 0;
  SERIALIZED int rows = 0;
};

}  // namespace engine
