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

 private:
  /// Gives each cell an effect group, sorted from its tree if it had none, and orders it from the cell's layer.
  void OnFirstFrame() override;
};

}  // namespace vorda
