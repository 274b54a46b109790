#include "battle/actors/glados.h"

#include "battle/content/global_config.h"

namespace vorda {

bool Glados::ShouldPlay(float gap, int blockCount, const AutoCombatOptions& options) {
  const bool engaged = options.MaxEngageDistance >= gap && blockCount >= options.MinBlockCount;
  return engaged || blockCount == options.MaxBlockCount;
}

void Glados::OnFrame() {
  // TODO(FestraEngine): gap = RightFrontLine - LeftFrontLine, options = config.autoCombatOptions.
  // TODO(Minecraft): when ShouldPlay(gap, minecraft.CurrentBlockCount(), options), minecraft.PlayFirstPlayable().
}

}  // namespace vorda
