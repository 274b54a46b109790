// What the feature screens hand to a battle, and the switch to its pre-battle scene.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/singleton/singleton_mono.h"

namespace vorda {

class PVPPlayerResources;
class StageConfig;
class TokoyoLayerWrap;

/// Holds the hand-over to the battle until a screen overwrites it; only `layer` is emptied by the engine.
class StageLoading : public SingletonMono<StageLoading> {
 public:
  /// Switches to "PreBattle" at once, whatever the delay.
  void Enter(float delay);
  /// The heroes start with the layer's stored HP.
  void Enter(float delay, std::shared_ptr<TokoyoLayerWrap> layer);
  /// Switches to "PreArena" after `delay` seconds.
  void EnterArena(float delay);

  /// Empty for the arena.
  TRANSIENT const vorda::StageConfig* StageConfig = nullptr;
  /// The assist heroes' support skills take part.
  TRANSIENT bool sihunSkillOpen = false;
  TRANSIENT std::shared_ptr<TokoyoLayerWrap> layer;
  /// The arena opponent, kept for the battle even when a new offer replaces the one that it was chosen from.
  TRANSIENT std::shared_ptr<PVPPlayerResources> pvpRes;
  /// The arena record and score before the fight, for its result screen.
  TRANSIENT std::vector<int16_t> prePvPWins;
  TRANSIENT int preScore = 0;

 private:
  void OnAwake() override;
  engine::Routine LoadArenaAfter(float delay);
};

}  // namespace vorda
