// Auto-combat: the player's skill-block bar plays itself.
#pragma once

#include "engine/scene/component.h"

namespace vorda {

class AutoCombatOptions;

/// Sits on the battle engine's object; while enabled, plays the first playable block of the player's bar whenever the
/// camps are close and enough blocks wait, or the bar is full.
class Glados : public engine::Component {
 public:
  /// `gap` is the distance between the fronts of the two camps.
  static bool ShouldPlay(float gap, int blockCount, const AutoCombatOptions& options);

 protected:
  void OnFrame() override;
};

}  // namespace vorda
