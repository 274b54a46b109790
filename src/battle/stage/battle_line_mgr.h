// The pre-battle scenes' component that starts loading the battle, and a test of the engine's generator.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vorda {

class StageConfig;

enum class BattleType { Normal = 0, Arena = 1 };

/// Opens the loading screen on the stage or the arena, and preloads the heroes' voices.
class BattleLineMgr : public engine::Component {
 public:
  /// Set in the scene: "PreBattle" is Normal, "PreArena" Arena.
  BattleType battleType = BattleType::Normal;

  /// Whose voices the battle preloads, in this order: the current team's heroines, or, when it has none, the fixed
  /// team of the stage's special content.
  static std::vector<std::string> VoiceNames(const StageConfig* stage);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  /// The speech boxes, over the whole UI.
  void CreateActorLines();
  void StartNormal();
  void StartArena();
  void PreloadVoices();
};

/// Draws ten million numbers from the engine's shared generator into a histogram that nothing reads.
class Spawner : public engine::Component {
 protected:
  void OnFirstFrame() override;
};

}  // namespace vorda
