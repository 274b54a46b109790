#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Keeps an element at the preferred size of its text, picture or layout group.
class ContentSizeFitter : public UiComponent {
 public:
  bool Fits(Axis axis) const { return axis == kHorizontal ? width : height; }
  void SetFits(bool fitsWidth, bool fitsHeight);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  SERIALIZED bool width = false;
  SERIALIZED bool height = false;
};

}  // namespace engine
