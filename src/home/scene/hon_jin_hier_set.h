#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace vorda {

struct HierSetCell {
  Handle<GameObject> cell;
  /// The sorting order that its particles start from.
  int layer = 0;
};

/// Sorts a scene's particle effects in among its layers.
class HonJinHierSet : public Component {
 public:
  std::vector<HierSetCell> ManuelSet;

  // TODO(EffectGroup): on the first frame, give each present cell an EffectGroup with its editor defaults if it has
  // none, then RunTimeSetting(layer, Parent, 0).
};

}  // namespace vorda
