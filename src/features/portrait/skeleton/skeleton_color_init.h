#pragma once

#include <string>
#include <vector>

#include "engine/object/math.h"
#include "engine/scene/component.h"

namespace vorda {

/// Tints the skeleton on its object, and chosen slots of it, once.
class SkeletonColorInit : public engine::Component {
 public:
  struct SlotSettings {
    std::string slot;
    Color color;
  };

  Color skeletonColor;
  /// A slot that the skeleton lacks is skipped.
  std::vector<SlotSettings> slotSettings;

 protected:
  void OnFirstFrame() override;
};

}  // namespace vorda
