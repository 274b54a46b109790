#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Lines its children up. A child keeps its own size unless it has a `ContentSizeFitter` or a `LayoutElement`.
class LinearLayout : public LayoutGroup {
 public:
  float Spacing() const { return spacing; }
  void SetSpacing(float value);

  float PreferredSize(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  virtual Axis Direction() const = 0;
  void ArrangeAlong(Axis axis);
  void ArrangeAcross(Axis axis);

  SERIALIZED float spacing = 0;
  /// Makes every child as tall as the row, or as wide as the column.
  SERIALIZED bool stretch = false;
};

class RowLayout : public LinearLayout {
  Axis Direction() const override { return kHorizontal; }
};

class ColumnLayout : public LinearLayout {
  Axis Direction() const override { return kVertical; }
};

}  // namespace engine
