#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// An element's wishes towards the layout group of its parent.
class LayoutElement : public UiComponent {
 public:
  /// The size to give the element; a negative value leaves that axis as it would be without.
  Vector2 Preferred() const { return preferred; }
  void SetPreferred(Vector2 size);

  /// The element's share of the room that its row or column has left.
  Vector2 Flexible() const { return flexible; }
  void SetFlexible(Vector2 weights);

  /// An ignored element takes no room and keeps its own anchors, as a background or a badge does.
  bool IgnoresLayout() const { return ignoreLayout; }
  void SetIgnoresLayout(bool ignores);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  SERIALIZED Vector2 preferred{-1};
  SERIALIZED Vector2 flexible{0};
  SERIALIZED bool ignoreLayout = false;
};

}  // namespace engine
