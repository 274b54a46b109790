#include "battle/actors/glados.h"

#include "battle/content/global_config.h"

namespace vorda {

bool Glados::ShouldPlay(float gap, int blockCount, const AutoCombatOptions& options) {
  const bool engaged = options.MaxEngageDistance >= gap && blockCount >= options.MinBlockCount;
  return engaged || blockCount == options.MaxBlockCount;
}

void Glados::OnFrame() {
  // TODO(Minecraft): when ShouldPlay(FestraEngine::RightFrontLine() - FestraEngine::LeftFrontLine(),
  // minecraft.CurrentBlockCount(), FestraEngine::config().autoCombatOptions), minecraft.PlayFirstPlayable().
}

}  // namespace vorda
