#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace vorda {

/// One block of an `AutoLayout`.
class AutoLayoutItem : public engine::UiComponent {
 public:
  void ShowSeperator();
  void HideSeperator();
  /// 0 without one.
  float seperatorHeight() const;

  /// Its own, found when it is made.
  TRANSIENT Handle<RectTransform> rectTransform;
  /// The line above the block.
  Handle<RectTransform> separator;
  /// With the separator.
  float Height = 0;
  /// Whether the block is wanted.
  bool isActive = true;

 private:
  void OnCreate() override;
};

/// Stacks the blocks that are wanted from the top down, with separators between them.
class AutoLayout : public Component {
 public:
  /// Nothing moves until `Fresh`.
  void Set(int index, bool isActive);
  void Fresh();

  std::vector<Handle<AutoLayoutItem>> items;
};

}  // namespace vorda
