#pragma once

#include <vector>

#include "engine/ui/layout/alignment.h"
#include "engine/ui/layout/layout.h"

namespace engine {

/// Places the active children of its object, anchoring them to its top-left corner.
class LayoutGroup : public UiComponent, public IMeasurable {
 public:
  /// False for a child that is hidden or asks to be ignored.
  static bool TakesPart(Handle<RectTransform> child);

  Insets Padding() const { return padding; }
  void SetPadding(Insets value);
  Alignment GetAlignment() const { return alignment; }
  void SetAlignment(Alignment value);

  /// Places the children along one axis. `Layout` calls it, for the horizontal one first.
  virtual void Arrange(Axis axis) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Handle<RectTransform>> Members() const;
  /// The group's size less the padding.
  float Room(Axis axis) const;
  /// How far from the left or top edge content of that size begins.
  float StartOf(Axis axis, float contentSize) const;
  static void Place(RectTransform& child, Axis axis, float start, float size);

  SERIALIZED Insets padding;
  SERIALIZED Alignment alignment = Alignment::TopLeft;
};

}  // namespace engine
