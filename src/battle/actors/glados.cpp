/*
 * Each frame, measures the gap between the front lines and, if ShouldPlay agrees, asks the bar to
 * play.
 */
#include "battle/actors/glados.h"

#include "battle/content/global_config.h"
#include "battle/engine/festra_engine.h"
#include "battle/stage/minecraft.h"

namespace vorda {

bool Glados::ShouldPlay(float gap, int blockCount, const AutoCombatOptions& options) {
  // The gap counts only below a full bar: with MaxBlockCount 9, nine blocks play at whatever
  // distance.
  const bool engaged = options.MaxEngageDistance >= gap && blockCount >= options.MinBlockCount;
  return engaged || blockCount == options.MaxBlockCount;
}

void Glados::OnFrame() {
  const Handle<Minecraft> bar = FestraEngine::minecraft;
  if (!bar) return;
  const float gap = FestraEngine::RightFrontLine - FestraEngine::LeftFrontLine;
  if (ShouldPlay(gap, bar->CurrentBlockCount(), FestraEngine::ConfigOrDefaults().autoCombatOptions))
    bar->PlayFirstPlayable();
}

}  // namespace vorda
